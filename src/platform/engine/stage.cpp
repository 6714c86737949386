/*
 * Builds the item tree of a window and turns the window's events into pointer state and signals. A
 * canvas is scaled to fit the window, and in it lie a layer for the scenes and an overlay drawn
 * above them. The stage filters the window's events, so it sees them before the window does.
 */
#include "platform/engine/stage.h"

#include <QDir>
#include <QQuickWindow>

#include <algorithm>

#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/engine/kept_pictures.h"

namespace tavlo {
namespace {

// Higher than any number of lifts can raise a scene.
constexpr double overlayHeight = 1e9;

bool IsBackKey(const QKeyEvent& key) {
    // A key that is held down repeats, and only its first press counts.
    return (key.key() == Qt::Key_Escape || key.key() == Qt::Key_Back) && !key.isAutoRepeat();
}

}  // namespace

Node AddLayer(const Node& parent, const QString& name) {
    QQuickItem* outer = parent.Item();
    auto* layer = new QQuickItem(outer);
    layer->setObjectName(name);
    // Both connections have the layer as their context, so they end when it is deleted. The parent
    // must exist, since its size is read at once.
    const auto fill = [layer, outer] { layer->setSize(outer->size()); };
    QObject::connect(outer, &QQuickItem::widthChanged, layer, fill);
    QObject::connect(outer, &QQuickItem::heightChanged, layer, fill);
    fill();
    return Node(layer);
}

Stage::Stage(QQuickWindow& window, Clock& clock)
    : window(window), clock(clock), canvas(std::make_unique<QQuickItem>()) {
    // Scaling from the corner keeps the canvas at the window's origin, so that its scaled size
    // covers the window exactly.
    canvas->setTransformOrigin(QQuickItem::TopLeft);
    canvas->setParentItem(window.contentItem());
    FitCanvas();
    sceneLayer = AddLayer(Canvas(), "Scenes");
    overlay = AddLayer(Canvas(), "Overlay");
    overlay.Item()->setZ(overlayHeight);

    // The engine takes ownership of the provider.
    engine.addImageProvider(KeptPictures::host, new KeptPictures);
    window.installEventFilter(this);
    connect(&window, &QWindow::widthChanged, this, &Stage::FitCanvas);
    connect(&window, &QWindow::heightChanged, this, &Stage::FitCanvas);
    connect(&window, &QWindow::windowStateChanged, this,
            [this](Qt::WindowState state) { SetPaused(state == Qt::WindowMinimized); });
    // Nothing can connect to the signal before the constructor has returned, so the first report
    // goes through the clock.
    clock.Post(this, [this] { emit PauseChanged(false); });
}

Stage::~Stage() { Clear(); }

void Stage::Clear() {
    // Handles whose items are gone ignore this, so the destructor may call Clear again after an
    // earlier call.
    overlay.DestroyImmediate();
    sceneLayer.DestroyImmediate();
}

QString Stage::TakeScreenshot(const QString& folder) const {
    const QString name = ToDateTime(clock.UtcNow()).toLocalTime().toString("yyyyMMdd_hhmmss") + ".png";
    TAVLO_LOG("Screenshot") << "saving screenshot at: " << name;
    const QString path = QDir(folder).filePath(name);
    return window.grabWindow().save(path) ? path : QString();
}

bool Stage::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        // These are the buttons still down after the event, so releasing the left one clears the
        // flag and pressing the right one alone does not set it.
        case QEvent::MouseMove: mouseDown = static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton; break;
        case QEvent::TouchBegin: fingerDown = true; break;
        case QEvent::TouchEnd:
        case QEvent::TouchCancel: fingerDown = false; break;
        // The release will go to another window.
        case QEvent::FocusOut: mouseDown = fingerDown = false; break;
        case QEvent::KeyPress:
            if (!IsBackKey(*static_cast<QKeyEvent*>(event))) break;
            // The controls come first: an open drop-down closes on Escape, and the page under it stays.
            event->ignore();
            // Calling the handler directly skips the event filters, so this one is not entered
            // again. The event was marked as ignored, so it is accepted afterwards only if a
            // control used it. Returning true then keeps the window from handling the key twice.
            static_cast<QObject&>(window).event(event);
            if (!event->isAccepted()) emit BackPressed();
            return true;
        default: break;
    }
    return false;
}

void Stage::FitCanvas() {
    const QSizeF pixels = window.size();
    if (pixels.isEmpty()) return;
    // The smaller ratio wins, so the canvas never falls below its smallest size and grows along
    // the other side. If that size were 800 by 600, a window of 1600 by 900 would get a scale of
    // 1.5 and a canvas of about 1067 by 600.
    const double scale = std::min(pixels.width() / smallestCanvas.width(), pixels.height() / smallestCanvas.height());
    canvas->setScale(scale);
    canvas->setSize(pixels / scale);
}

void Stage::SetPaused(bool minimised) {
    // Going from normal to maximised changes the window's state but not the pause, and emits
    // nothing.
    if (std::exchange(paused, minimised) != minimised) emit PauseChanged(minimised);
}

}  // namespace tavlo
