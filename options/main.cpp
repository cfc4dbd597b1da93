#include "common/ConfigLayout.h"
#include "common/Paths.h"
#include "options/OptionsForm.h"
#include "options/Settings.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// What Qt said while it looked for a display. A message handler takes no context of its own, so the
// lines wait here until start-up has either found a display or failed.
std::vector<std::string>& StartupWarnings() {
    static std::vector<std::string> warnings;
    return warnings;
}

// Qt ends the program with abort() and several lines when no platform plugin can show a window; the
// settings program says it has no display and exits with a failure status instead.
void StartupMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        const char* display = std::getenv("DISPLAY");
        std::string reason =
            StartupWarnings().empty() ? message.section('\n', 0, 0).toStdString() : StartupWarnings().front();
        reason.erase(reason.find_last_not_of(' ') + 1);
        if (display == nullptr || *display == '\0') {
            reason += " (DISPLAY is not set)";
        }
        std::fprintf(stderr, "no display: %s\n", reason.c_str());
        std::_Exit(1);
    }
    StartupWarnings().push_back(message.toStdString());
}

} // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(StartupMessages);
    QApplication application(argc, argv);
    qInstallMessageHandler(nullptr);
    // A warning on the way to a working display is still Qt's to show.
    for (const std::string& warning : StartupWarnings()) {
        std::fprintf(stderr, "%s\n", warning.c_str());
    }
    QApplication::setApplicationName(zt::options::kTitle);
    QApplication::setApplicationDisplayName(zt::options::kTitle);
    TfmOptions fmOptions(zt::Paths::ExecutableDir() / zt::config::kFileName);
    fmOptions.show();
    return QApplication::exec();
}
