#include "common/ConfigLayout.h"
#include "common/Paths.h"
#include "options/OptionsForm.h"
#include "options/Settings.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(zt::options::kTitle);
    QApplication::setApplicationDisplayName(zt::options::kTitle);
    TfmOptions fmOptions(zt::Paths::ExecutableDir() / zt::config::kFileName);
    fmOptions.show();
    return QApplication::exec();
}
