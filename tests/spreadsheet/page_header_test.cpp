// The page header's code: the plan's name at the left, the date at the
// right, each 「&」 a literal one, a long name cut to fit.

#include "spreadsheet/page_header.h"

#include <gtest/gtest.h>

#include <string>

namespace plan {
namespace {

TEST(LeftAndRightHeader, NamesAtTheLeftAndDatesAtTheRight) {
  struct Case {
    std::string_view left;
    std::string_view right;
    std::string_view code;
  };
  for (const Case& c : {
           Case{"駅前の土地", "2026年12月20日", "&L駅前の土地&R2026年12月20日"},
           Case{"", "2026年12月20日", "&L&R2026年12月20日"},
           Case{"山田 & 佐藤様 &P", "2026年12月20日", "&L山田 && 佐藤様 &&P&R2026年12月20日"},
           Case{"a", "&D", "&La&R&&D"},
       }) {
    SCOPED_TRACE(c.left);
    EXPECT_EQ(LeftAndRightHeader(c.left, c.right), c.code);
  }
}

// A name too long for the header is cut so that the whole code fits; a cut
// never leaves half of a doubled 「&」, which would start a code.
TEST(LeftAndRightHeader, CutsALongNameToFit) {
  const std::string date = "2026年12月20日";  // 11 units, 13 with its code
  const std::size_t room = kMostHeaderLength - 2 - 13;
  const std::string fits(room, 'x');
  EXPECT_EQ(LeftAndRightHeader(fits, date), "&L" + fits + "&R" + date);
  EXPECT_EQ(LeftAndRightHeader(fits + "y", date), "&L" + std::string(room - 1, 'x') + "…&R" + date);
  for (std::size_t lead = 0; lead < 2; ++lead) {
    SCOPED_TRACE(lead);
    const std::string code =
        LeftAndRightHeader(std::string(lead, 'x') + std::string(300, '&'), date);
    const std::string left = code.substr(2, code.find("…") - 2);
    EXPECT_EQ(left.size() % 2, lead) << left;
    EXPECT_LE(2 + left.size() + 1 + 13, kMostHeaderLength);  // 「&L」, the name, 「…」, the date
  }
}

}  // namespace
}  // namespace plan
