#include "command_line.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace {

using Action = CommandLine::Action;

struct Case {
  std::vector<std::string_view> arguments;
  Action action;
  std::string_view refused = {};
};

class ReadCommandLineTest : public testing::TestWithParam<Case> {};

TEST_P(ReadCommandLineTest, Reads) {
  const Case& c = GetParam();
  const CommandLine line = ReadCommandLine(c.arguments);
  EXPECT_EQ(line.action, c.action);
  EXPECT_EQ(line.refused, c.refused);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, ReadCommandLineTest,
    testing::Values(Case{{}, Action::kOpenWindow}, Case{{"--help"}, Action::kHelp},
                    Case{{"-h"}, Action::kHelp}, Case{{"--version"}, Action::kVersion},
                    // Qt's own options, with their values in the next argument or
                    // attached, with one dash or two, are left for Qt.
                    Case{{"-platform", "offscreen"}, Action::kOpenWindow},
                    Case{{"--platform", "xcb:nograb"}, Action::kOpenWindow},
                    Case{{"-style=fusion", "-reverse"}, Action::kOpenWindow},
                    Case{{"-platform", "offscreen", "--version"}, Action::kVersion},
                    // A value that looks like an option is still Qt's value.
                    Case{{"-qwindowtitle", "--help"}, Action::kOpenWindow},
                    // Anything else is refused, even beside a good option.
                    Case{{"plan.txt"}, Action::kUsageError, "plan.txt"},
                    Case{{"--version", "--bogus"}, Action::kUsageError, "--bogus"},
                    Case{{"-"}, Action::kUsageError, "-"},
                    Case{{"-reverse=1"}, Action::kUsageError, "-reverse=1"},
                    Case{{"-platformx"}, Action::kUsageError, "-platformx"},
                    Case{{"-style"}, Action::kUsageError, "-style"}));

TEST(ReadCommandLine, TellsAMissingValueFromAnUnknownArgument) {
  EXPECT_TRUE(ReadCommandLine(std::vector<std::string_view>{"-platform"}).value_missing);
  EXPECT_FALSE(ReadCommandLine(std::vector<std::string_view>{"--bogus"}).value_missing);
}

}  // namespace
