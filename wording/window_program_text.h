#pragma once

#include <string>
#include <string_view>

namespace plan {

// The words of apartment-plan on its command line, in Japanese with the
// English beside them, as its --help is.

// The --help text.
std::string_view WindowProgramUsage();

// Why an argument was refused: "使えない引数です / unknown argument: -x".
// The argument is quoted as a message quotes a field.
enum class ArgumentRefusal { kUnknown, kValueMissing, kValueAttached, kNotOffered, kSecondFile };
std::string ArgumentRefusalText(ArgumentRefusal refusal, std::string_view argument);

// No display could be opened: the X server named by display (the value of
// -display or DISPLAY, empty when there is none) did not answer, or there
// is no display at all.
std::string NoDisplayText(std::string_view display);

// The window system asked for (the value of -platform or QT_QPA_PLATFORM,
// "xcb:nograb" or "wayland;xcb") is none that Qt has here; available lists
// those it has, as Qt names them ("xcb, offscreen"), empty when unknown.
std::string NoPlatformText(std::string_view platform, std::string_view available);

}  // namespace plan
