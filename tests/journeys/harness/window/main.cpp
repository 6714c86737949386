#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQuickWindow>
#include <QTemporaryDir>

#include "journeys/harness/window/warnings.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);

    // No screen, no speaker and none of the developer's own files.
    const QTemporaryDir home;
    for (const char* folder : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        qputenv(folder, home.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    qputenv("ALSOFT_DRIVERS", "null");
    qputenv("TZ", "UTC");
    qputenv("LC_ALL", "C.UTF-8");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

    const QGuiApplication application(argc, argv);
    tavlo::FailTestsOnWarnings();
    return RUN_ALL_TESTS();
}
