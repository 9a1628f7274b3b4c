#include "qt_start.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "project_identity.h"
#include "wording/window_program_text.h"

namespace {

struct HeldMessage {
  QtMsgType type;
  std::string category;
  QString text;
};

// Set only while the application is being created. Qt may log from a
// thread of its own meanwhile (the X connection's reader), hence the lock.
std::mutex held_lock;
std::vector<HeldMessage>* held_messages = nullptr;
std::string shown_display;

void HoldOrGiveUp(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    // Qt gives up on its platform: it would abort next.
    const std::string message =
        std::string(project::kProgramName) + ": " + plan::NoDisplayText(shown_display);
    std::fwrite(message.data(), 1, message.size(), stderr);
    std::fflush(stderr);
    std::_Exit(kExitNoDisplay);
  }
  const std::lock_guard lock(held_lock);
  if (held_messages == nullptr) {  // a thread's message just after the start
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    return;
  }
  held_messages->push_back({type, context.category != nullptr ? context.category : "", text});
}

}  // namespace

std::unique_ptr<QApplication> StartQt(int& argc, char** argv, const std::string& display) {
  std::vector<HeldMessage> held;
  held_messages = &held;
  shown_display = display;
  if (shown_display.empty()) {
    if (const char* variable = std::getenv("DISPLAY")) shown_display = variable;
  }
  const QtMessageHandler previous = qInstallMessageHandler(HoldOrGiveUp);
  auto application = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(previous);
  {
    const std::lock_guard lock(held_lock);
    held_messages = nullptr;
  }
  for (const HeldMessage& message : held) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
    qt_message_output(message.type, context, message.text);
  }
  return application;
}
