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
std::string asked_platform;

// The platform plugins Qt names when it gives up: "Available platform
// plugins are: minimal, xcb, offscreen." Empty when it names none.
QString AvailablePlatforms(const QString& text) {
  static const QString kList = QStringLiteral("Available platform plugins are:");
  const qsizetype at = text.indexOf(kList);
  if (at < 0) return {};
  QString list = text.mid(at + kList.size()).trimmed();
  if (list.endsWith('.')) list.chop(1);
  return list;
}

// Whether Qt has none of the platforms asked for ("wayland;xcb", each
// perhaps with options after a colon), so that the platform, not the
// display, is why it gave up.
bool NoneAvailable(const std::string& asked, const QString& available) {
  if (asked.empty() || available.isEmpty()) return false;
  const QStringList names = available.split(',', Qt::SkipEmptyParts);
  for (const QString& wanted : QString::fromLocal8Bit(asked).split(';', Qt::SkipEmptyParts)) {
    const QString name = wanted.section(':', 0, 0).trimmed();
    for (const QString& have : names) {
      if (have.trimmed().compare(name, Qt::CaseInsensitive) == 0) return false;
    }
  }
  return true;
}

void HoldOrGiveUp(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    // Qt gives up on its platform: it would abort next.
    const QString available = AvailablePlatforms(text);
    const std::string reason =
        NoneAvailable(asked_platform, available)
            ? plan::NoPlatformText(asked_platform, available.toUtf8().toStdString())
            : plan::NoDisplayText(shown_display);
    const std::string message = std::string(project::kProgramName) + ": " + reason;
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

std::unique_ptr<QApplication> StartQt(int& argc, char** argv, const std::string& display,
                                      const std::string& platform) {
  std::vector<HeldMessage> held;
  held_messages = &held;
  shown_display = display;
  asked_platform = platform;
  if (asked_platform.empty()) {
    if (const char* variable = std::getenv("QT_QPA_PLATFORM")) asked_platform = variable;
  }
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
