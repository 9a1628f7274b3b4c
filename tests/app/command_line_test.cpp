#include "command_line.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>
#include <vector>

namespace {

using Action = CommandLine::Action;
using Refusal = CommandLine::Refusal;

struct Case {
  const char* name;  // the test's name, as ctest lists it
  std::vector<std::string_view> arguments;
  Action action;
  std::string_view refused = {};
  Refusal refusal = Refusal::kUnknown;
};

// Named by its name in the test's list too, not by the bytes of its
// pointers, which change from run to run.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class ReadCommandLineTest : public testing::TestWithParam<Case> {};

TEST_P(ReadCommandLineTest, Reads) {
  const Case& c = GetParam();
  const CommandLine line = ReadCommandLine(c.arguments);
  EXPECT_EQ(line.action, c.action);
  EXPECT_EQ(line.refused, c.refused);
  if (c.action == Action::kUsageError) {
    EXPECT_EQ(line.refusal, c.refusal);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, ReadCommandLineTest,
    testing::Values(
        Case{"None", {}, Action::kOpenWindow}, Case{"Help", {"--help"}, Action::kHelp},
        Case{"ShortHelp", {"-h"}, Action::kHelp}, Case{"Version", {"--version"}, Action::kVersion},
        // The Qt options offered, in the forms Qt reads: one dash or two,
        // the value in the next argument.
        Case{"Platform", {"-platform", "offscreen"}, Action::kOpenWindow},
        Case{"PlatformTwoDashes", {"--platform", "xcb:nograb"}, Action::kOpenWindow},
        Case{"DisplayStyleReverse",
             {"-display", ":1", "--style", "fusion", "-reverse", "--reverse"},
             Action::kOpenWindow},
        Case{"VersionAfterPlatform", {"-platform", "offscreen", "--version"}, Action::kVersion},
        // A value that looks like an option is still the option's value.
        Case{"ValueLikeAnOption", {"-style", "--help"}, Action::kOpenWindow},
        // A value after '=' is not read by Qt: refused, not ignored.
        Case{"PlatformAttached",
             {"-platform=offscreen"},
             Action::kUsageError,
             "-platform=offscreen",
             Refusal::kValueAttached},
        Case{"PlatformTwoDashesAttached",
             {"--platform=offscreen"},
             Action::kUsageError,
             "--platform=offscreen",
             Refusal::kValueAttached},
        // Qt reads a style's name after '=' too.
        Case{"StyleAttached", {"-style=fusion", "--style=windows"}, Action::kOpenWindow},
        Case{"ValueMissing", {"-style"}, Action::kUsageError, "-style", Refusal::kValueMissing},
        Case{"DisplayValueMissing",
             {"-display"},
             Action::kUsageError,
             "-display",
             Refusal::kValueMissing},
        // Qt's other options are not passed on: a style sheet read from a
        // file without limit, a session the program never saves, plugins.
        Case{"StyleSheet",
             {"-stylesheet", "/dev/zero"},
             Action::kUsageError,
             "-stylesheet",
             Refusal::kNotOffered},
        Case{"StyleSheetAttached",
             {"--stylesheet=/dev/zero"},
             Action::kUsageError,
             "--stylesheet=/dev/zero",
             Refusal::kNotOffered},
        Case{"Session", {"-session", "x"}, Action::kUsageError, "-session", Refusal::kNotOffered},
        Case{"PluginPath",
             {"-platformpluginpath", "/tmp"},
             Action::kUsageError,
             "-platformpluginpath",
             Refusal::kNotOffered},
        Case{"Title",
             {"-qwindowtitle", "x"},
             Action::kUsageError,
             "-qwindowtitle",
             Refusal::kNotOffered},
        Case{"Sync", {"-sync"}, Action::kUsageError, "-sync", Refusal::kNotOffered},
        Case{"Debugger",
             {"-qmljsdebugger=port:1"},
             Action::kUsageError,
             "-qmljsdebugger=port:1",
             Refusal::kNotOffered},
        // Anything else is refused, even beside a good option.
        // One plan file, before or after the options; a name starting
        // with "-" after "--".
        Case{"PlanFile", {"plan.aplan"}, Action::kOpenWindow},
        Case{"PlanFileAmongOptions",
             {"-style", "fusion", "駅前.aplan", "-reverse"},
             Action::kOpenWindow},
        Case{"PlanFileAfterSeparator", {"--", "-reverse"}, Action::kOpenWindow},
        Case{"SecondPlanFile",
             {"a.aplan", "b.aplan"},
             Action::kUsageError,
             "b.aplan",
             Refusal::kSecondFile},
        Case{"SecondFileAfterSeparator",
             {"a.aplan", "--", "--help"},
             Action::kUsageError,
             "--help",
             Refusal::kSecondFile},
        Case{"EmptyFileName", {""}, Action::kUsageError, ""},
        Case{"UnknownAfterVersion", {"--version", "--bogus"}, Action::kUsageError, "--bogus"},
        Case{"Dash", {"-"}, Action::kUsageError, "-"},
        Case{"FlagWithValue", {"-reverse=1"}, Action::kUsageError, "-reverse=1"},
        Case{"LongerName", {"-platformx"}, Action::kUsageError, "-platformx"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The file and "--" are kept from Qt, which would read "-reverse" as its own.
TEST(ReadCommandLine, KeepsThePlanFileFromQt) {
  const CommandLine line =
      ReadCommandLine(std::vector<std::string_view>{"-style", "fusion", "--", "-reverse"});
  EXPECT_EQ(line.plan_file, "-reverse");
  EXPECT_EQ(line.not_for_qt, (std::vector<std::size_t>{2, 3}));
  EXPECT_EQ(ReadCommandLine(std::vector<std::string_view>{"-reverse"}).plan_file, "");
}

TEST(ReadCommandLine, KeepsTheDisplayAndThePlatformForTheMessageWhenNoneOpens) {
  EXPECT_EQ(ReadCommandLine(std::vector<std::string_view>{"-display", ":7"}).display, ":7");
  EXPECT_EQ(ReadCommandLine(std::vector<std::string_view>{"-display", ":7"}).platform, "");
  EXPECT_EQ(ReadCommandLine(std::vector<std::string_view>{"-platform", "xcb"}).display, "");
  EXPECT_EQ(ReadCommandLine(std::vector<std::string_view>{"--platform", "x:y"}).platform, "x:y");
}

}  // namespace
