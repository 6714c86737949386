#include "app/main/display.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QScreen>

#include <cstdlib>
#include <iostream>

namespace tavlo {
namespace {

constexpr QSize preferredSize{1600, 900};
constexpr QSize smallestSize{640, 360};
constexpr double largestShareOfScreen = 0.85;
constexpr int edgeSamples = 4;

// Qt's own answer to a missing display is a paragraph about plugins, and a crash.
void ExplainFailure(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type != QtFatalMsg) return;
    std::cerr << "tavlo: There is no display to open a window on. Start the game from a desktop, or set DISPLAY.\n";
    std::_Exit(EXIT_FAILURE);
}

// Where OpenGL is only emulated, Qt's own software renderer is far quicker: it redraws just what has changed.
bool HasGraphicsCard() {
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface)) return false;
    const QByteArray renderer(reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER)));
    return !renderer.contains("llvmpipe") && !renderer.contains("softpipe");
}

}  // namespace

std::unique_ptr<QGuiApplication> OpenDisplay(int& argc, char** argv) {
    const QtMessageHandler usual = qInstallMessageHandler(ExplainFailure);
    auto application = std::make_unique<QGuiApplication>(argc, argv);
    qInstallMessageHandler(usual);

    // The threaded loop would step QML animations by its own time rather than the game's clock.
    qputenv("QSG_RENDER_LOOP", "basic");
    QQuickStyle::setStyle("Basic");
    if (!HasGraphicsCard()) QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    return application;
}

void DressWindow(QQuickWindow& window, const QString& title) {
    QSurfaceFormat format = window.requestedFormat();
    format.setSamples(edgeSamples);
    window.setFormat(format);
    window.setColor(Qt::black);
    window.setTitle(title);
    // Ties the window to its title's launcher, so that a desktop shows that title's icon for it.
    QGuiApplication::setDesktopFileName("tavlo-" + title.toLower());
    window.setMinimumSize(smallestSize);
    const QSize room = window.screen()->availableSize() * largestShareOfScreen;
    window.resize(preferredSize.scaled(preferredSize.boundedTo(room), Qt::KeepAspectRatio));
}

}  // namespace tavlo
