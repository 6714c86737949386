/*
 * Sets the environment for a process without screen or sound, then creates the application.
 */
#include "journeys/harness/window/headless.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QTemporaryDir>

namespace tavlo {

std::unique_ptr<QCoreApplication> MakeHeadlessApplication(int& argc, char** argv) {
    // Static, so that the folder outlives this call.
    static const QTemporaryDir home;
    for (const char* folder : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        qputenv(folder, home.path().toUtf8());
    // Qt reads its platform while the application is constructed, so this has to come before.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    qputenv("ALSOFT_DRIVERS", "null");
    qputenv("TZ", "UTC");
    qputenv("LC_ALL", "C.UTF-8");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

    return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace tavlo
