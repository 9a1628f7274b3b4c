/*
 * Checks how a number typed together with its unit is recognised, and which unit belongs to each
 * input field. The first is a table of texts run through IsNumberWithUnit, the second looks units
 * up by field index.
 */
#include "wording/input_units.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/plan_fields.h"

namespace plan {
namespace {

struct UnitCase {
  std::string text;
  bool with_unit;
};
void PrintTo(const UnitCase& c, std::ostream* os) { *os << c.text; }

class NumberWithUnit : public ::testing::TestWithParam<UnitCase> {};

TEST_P(NumberWithUnit, IsANumberByThePlansRulesFollowedByAUnit) {
  EXPECT_EQ(IsNumberWithUnit(GetParam().text), GetParam().with_unit);
}

// Blanks may stand before and after the unit, the ideographic one included. The part before the
// unit must be a valid number by itself: "5,000" passes, while "1234,567" fails for its misplaced
// comma. Exactly one known unit may follow.
INSTANTIATE_TEST_SUITE_P(
    Texts, NumberWithUnit,
    ::testing::Values(UnitCase{"5,000万円", true}, UnitCase{"５０００万円", true},
                      UnitCase{"5000 万円\u3000", true}, UnitCase{"2.5%", true},
                      UnitCase{"2.5％", true}, UnitCase{"30年", true}, UnitCase{"120坪", true},
                      UnitCase{"10世帯", true}, UnitCase{"-3千円", true},
                      // Not a number before the unit, or no unit at all.
                      UnitCase{"万円", false}, UnitCase{"abc万円", false},
                      UnitCase{"5000万円万円", false}, UnitCase{"1234,567万円", false},
                      UnitCase{"5000ドル", false}, UnitCase{"5000", false}, UnitCase{"", false},
                      UnitCase{"約5000万円", false}));

TEST(InputUnit, EveryInputFieldHasOneAndNothingElse) {
  for (const int index : kInputFields) EXPECT_FALSE(InputUnit(index).empty()) << index;
  EXPECT_EQ(InputUnit(1), "万円");
  EXPECT_EQ(InputUnit(26), "％");
  EXPECT_EQ(InputUnit(27), "年");
  // An index that is not an input field gives an empty unit, not a default.
  EXPECT_TRUE(InputUnit(4).empty());
  EXPECT_TRUE(InputUnit(28).empty());
}

}  // namespace
}  // namespace plan
