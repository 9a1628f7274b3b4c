#include "calc/text_difference.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace plan {
namespace {

TEST(SignedDifferenceText, TheSecondLessTheFirstAsPreciseAsEither) {
  const struct {
    std::string_view first, second;
    std::optional<std::string> difference;
  } cases[] = {
      {"20.", "22.", "+2"},
      {"480.", "403.5", "-76.5"},
      {"12.41%", "11.09%", "-1.32pt"},  // two percentages differ by points
      {"800", "800", "±0"},
      {"５", "5", "±0"},             // typed apart, the same number
      {"2.5", "３．２５", "+0.75"},  // full-width digits count as decimals too
      {"1,000", "1200", "+200"},
      {".", "0.5", "+0.5"},  // a result that rounded to zero
      {"0.125", "0.25", "+0.125"},
      {"0.1", "0.35", "+0.25"},  // 0.35 − 0.1 is 0.24999…: two decimals, half to even
      {"abc", "1", std::nullopt},
      {"1", "—", std::nullopt},
      {"12.41%", "12", std::nullopt},  // a unit only one carries: no number
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SignedDifferenceText(c.first, c.second), c.difference)
        << c.first << " → " << c.second;
  }
}

}  // namespace
}  // namespace plan
