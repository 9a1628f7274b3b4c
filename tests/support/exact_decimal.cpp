/*
 * Gives the tests exact decimal arithmetic to hold floating-point results against. A double is
 * split into an integer mantissa and a power of two, and a text into digits and a power of ten;
 * both become a normalized Decimal. Rounding works on the digit string, while comparisons scale
 * both sides to big integers, so no floating-point operation can add an error of its own.
 */
#include "exact_decimal.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace plan::testing {
namespace {

// A non-negative integer of any size, little-endian base 2^32.
class BigInt {
 public:
  explicit BigInt(std::uint64_t value = 0) {
    while (value != 0) {
      limbs_.push_back(static_cast<std::uint32_t>(value));
      value >>= 32;
    }
  }

  // Nine digits go in at a time, since 10^9 still fits in 32 bits. "1234567890" is read as
  // 123456789, then multiplied by 10 with 0 added. The digits must be ASCII.
  static BigInt FromDecimal(std::string_view digits) {
    BigInt value;
    for (std::size_t i = 0; i < digits.size(); i += 9) {
      const std::string_view chunk = digits.substr(i, 9);
      std::uint32_t scale = 1;
      std::uint32_t part = 0;
      for (const char c : chunk) {
        scale *= 10;
        part = part * 10 + static_cast<std::uint32_t>(c - '0');
      }
      value.MultiplyAdd(scale, part);
    }
    return value;
  }

  void MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
    std::uint64_t carry = addend;
    for (std::uint32_t& limb : limbs_) {
      // Even with the largest limb, factor and carry the sum stays below 2^64, so nothing is lost.
      const std::uint64_t product = std::uint64_t{limb} * factor + carry;
      limb = static_cast<std::uint32_t>(product);
      carry = product >> 32;
    }
    // On an empty number the addend arrives here as the first limb; a zero carry adds none, which
    // keeps zero empty.
    if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
  }

  void MultiplyByPowerOf(std::uint32_t base, int power) {
    for (; power > 0; --power) MultiplyAdd(base, 0);
  }

  void ShiftLeft(int bits) {
    const int whole = bits / 32;
    const int part = bits % 32;
    if (part != 0) MultiplyAdd(std::uint32_t{1} << part, 0);
    // Whole limbs go in at the low end: a shift by 35 multiplies by 8 and inserts one zero limb.
    // For zero the inserted limbs are all there is, and Trim takes them out again.
    limbs_.insert(limbs_.begin(), static_cast<std::size_t>(whole), 0);
    Trim();
  }

  // Divides by a small divisor and returns the remainder.
  std::uint32_t DivideBy(std::uint32_t divisor) {
    std::uint64_t remainder = 0;
    for (auto limb = limbs_.rbegin(); limb != limbs_.rend(); ++limb) {
      // The remainder is below the divisor, so the quotient of this value fits in one limb.
      const std::uint64_t value = (remainder << 32) | *limb;
      *limb = static_cast<std::uint32_t>(value / divisor);
      remainder = value % divisor;
    }
    Trim();
    return static_cast<std::uint32_t>(remainder);
  }

  bool IsZero() const { return limbs_.empty(); }

  std::string ToDecimal() const {
    if (IsZero()) return "0";
    // DivideBy destroys its number, so a copy is used up. Each division yields nine digits, lowest
    // first, and the padding zeros of the top chunk are dropped at the end.
    BigInt rest = *this;
    std::string reversed;
    while (!rest.IsZero()) {
      std::uint32_t chunk = rest.DivideBy(1000000000);
      for (int i = 0; i < 9; ++i, chunk /= 10)
        reversed.push_back(static_cast<char>('0' + chunk % 10));
    }
    while (reversed.size() > 1 && reversed.back() == '0') reversed.pop_back();
    return {reversed.rbegin(), reversed.rend()};
  }

  friend int Compare(const BigInt& a, const BigInt& b) {
    // The longer number is the larger only because neither has zero limbs at its top.
    if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
    for (std::size_t i = a.limbs_.size(); i-- > 0;) {
      if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    }
    return 0;
  }

 private:
  void Trim() {
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
  }

  // Lowest limb first, with no zero limb at the top; zero is the empty vector. IsZero and Compare
  // rely on this.
  std::vector<std::uint32_t> limbs_;
};

Decimal Normalized(Decimal value) {
  const std::size_t first = value.digits.find_first_not_of('0');
  // Zero keeps its sign, so that negative zero can be told from zero.
  if (first == std::string::npos) return {value.negative, "0", 0};
  value.digits.erase(0, first);
  // Trailing zeros move into the exponent: "1200" with exponent -2 becomes "12" with exponent 0.
  while (value.digits.size() > 1 && value.digits.back() == '0') {
    value.digits.pop_back();
    ++value.exponent;
  }
  return value;
}

// Compares |value| with mantissa × 2^binary_exponent, exactly.
int CompareWithBinary(const Decimal& value, std::uint64_t mantissa, int binary_exponent) {
  BigInt decimal = BigInt::FromDecimal(value.digits);
  BigInt binary(mantissa);
  // Negative powers are multiplied onto the other side, so both stay integers. For 0.5 against 1 ×
  // 2^-1, the binary side becomes 1 × 10 and the decimal side 5 × 2, which are equal.
  if (value.exponent >= 0) {
    decimal.MultiplyByPowerOf(10, value.exponent);
  } else {
    binary.MultiplyByPowerOf(10, -value.exponent);
  }
  if (binary_exponent >= 0) {
    binary.ShiftLeft(binary_exponent);
  } else {
    decimal.ShiftLeft(-binary_exponent);
  }
  return Compare(decimal, binary);
}

struct Binary {
  std::uint64_t mantissa;
  int exponent;  // |x| = mantissa × 2^exponent
};

Binary Decompose(double x) {
  const auto bits = std::bit_cast<std::uint64_t>(x);
  const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  // Zero and subnormals have no implied top bit and share the smallest exponent. Otherwise the bit
  // is added: 1.0 gives 2^52 × 2^-52.
  if (biased == 0) return {fraction, -1074};
  return {fraction | (std::uint64_t{1} << 52), biased - 1075};
}

}  // namespace

Decimal ExactDecimal(double x) {
  const Binary b = Decompose(x);
  Decimal value{std::signbit(x), "0", 0};
  BigInt n(b.mantissa);
  if (b.exponent >= 0) {
    n.ShiftLeft(b.exponent);
  } else {
    // m × 2^-k = m × 5^k × 10^-k
    n.MultiplyByPowerOf(5, -b.exponent);
    value.exponent = b.exponent;
  }
  value.digits = n.ToDecimal();
  return Normalized(value);
}

Decimal DecimalOfText(std::string_view text) {
  Decimal value{false, "", 0};
  bool point = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // A full-width character is three bytes in UTF-8: EF BC and a last byte, 90 to 99 for the
    // digits, 8E for the point and 8D for the minus.
    const bool full_width =
        c == 0xEF && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xBC;
    const unsigned char last = full_width ? static_cast<unsigned char>(text[i + 2]) : 0;
    char digit = 0;
    if (c >= '0' && c <= '9') digit = static_cast<char>(c);
    if (full_width && last >= 0x90 && last <= 0x99) digit = static_cast<char>('0' + last - 0x90);
    if (digit != 0) {
      value.digits.push_back(digit);
      // Each digit after the point lowers the exponent: "1.25" becomes 125 × 10^-2.
      if (point) --value.exponent;
    } else if (c == '.' || (full_width && last == 0x8E)) {
      point = true;
    } else if (c == '-' || (full_width && last == 0x8D)) {
      value.negative = true;
    }
    if (full_width) i += 2;
  }
  return Normalized(value);
}

Decimal RoundAtPlace(const Decimal& value, int place) {
  if (value.exponent >= place) return value;
  const auto drop = static_cast<std::size_t>(place - value.exponent);
  const std::string& digits = value.digits;
  std::string kept = drop < digits.size() ? digits.substr(0, digits.size() - drop) : "0";
  // Zeros are put in front when the place lies above all the digits, so that dropped[0] is the
  // digit just below the place. Rounding 4 × 10^-3 to whole numbers drops "004" and keeps "0".
  const std::string dropped = drop > digits.size() ? std::string(drop - digits.size(), '0') + digits
                                                   : digits.substr(digits.size() - drop);
  const bool beyond_half = dropped.find_first_not_of('0', 1) != std::string::npos;
  const bool odd = (kept.back() - '0') % 2 == 1;
  // An exact half goes up only from an odd digit: 2.5 becomes 2 and 3.5 becomes 4.
  if (dropped[0] > '5' || (dropped[0] == '5' && (beyond_half || odd))) {
    std::size_t i = kept.size();
    while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
    // Every kept digit was a nine: 99.5 turns "99" into "00", and the 1 in front makes it 100.
    if (i == 0) {
      kept.insert(kept.begin(), '1');
    } else {
      ++kept[i - 1];
    }
  }
  return Normalized({value.negative, kept, place});
}

Decimal RoundToSignificantDigits(const Decimal& value, int significant) {
  const int length = static_cast<int>(value.digits.size());
  if (value.digits == "0" || length <= significant) return value;
  // For 12345 × 10^-2 and three digits the place is -2 + 5 - 3 = 0, giving 123. The count needs
  // digits without leading zeros.
  return RoundAtPlace(value, value.exponent + length - significant);
}

bool IsBeyondDoubleRange(const Decimal& value) {
  // The largest double is (2^53 − 1) × 2^971; half a unit above it is
  // (2^54 − 1) × 2^970.
  return CompareWithBinary(value, (std::uint64_t{1} << 54) - 1, 970) >= 0;
}

bool IsNearestDouble(const Decimal& value, double v) {
  if (!std::isfinite(v) || std::signbit(v) != value.negative) return false;
  const Binary b = Decompose(v);
  if (b.mantissa == 0) {
    // Zero is even: a value exactly half the smallest subnormal rounds to it.
    return CompareWithBinary(value, 1, -1075) <= 0;
  }
  const bool even = b.mantissa % 2 == 0;
  const bool largest =
      v == std::numeric_limits<double>::max() || v == -std::numeric_limits<double>::max();
  // Below a power of two the doubles are twice as dense.
  const bool at_power_of_two = b.mantissa == (std::uint64_t{1} << 52) && b.exponent > -1074;
  // The bounds are the midpoints to the neighbouring doubles, a half unit away. At a power of two
  // the lower neighbour is only half a unit off, so that midpoint is a quarter unit below, hence
  // 4m - 1 at two exponents less.
  const int below = at_power_of_two ? CompareWithBinary(value, 4 * b.mantissa - 1, b.exponent - 2)
                                    : CompareWithBinary(value, 2 * b.mantissa - 1, b.exponent - 1);
  const int above = CompareWithBinary(value, 2 * b.mantissa + 1, b.exponent - 1);
  // A value exactly on a midpoint belongs to the double with the even mantissa.
  return (below > 0 || (below == 0 && even)) && (above < 0 || (above == 0 && even && !largest));
}

std::string ToString(const Decimal& value) {
  return (value.negative ? "-" : "") + value.digits + "e" + std::to_string(value.exponent);
}

}  // namespace plan::testing
