/*
 * Turns taps, drags, swipes and typing into Qt events for one window, while virtual time moves on
 * frame by frame. An item is pressed only once it has stood still, or once patience has run out.
 * PressAt, Glide and Send then share pointerAt, the pointer's place in window pixels, from which
 * Send makes a touch or a mouse event. Press also notes heldAt and pixelsPerUnit, which DragTo
 * needs, so a DragTo must follow a Press.
 */
#include <QCoreApplication>
#include <QTest>

#include "journeys/harness/window/sight.h"
#include "journeys/harness/window/test_window.h"

namespace tavlo {
namespace {

constexpr double patience = 5;
constexpr double frame = ToSeconds(Clock::frameInterval);
constexpr double pressTime = 3 * frame;
constexpr int glideSteps = 12;
// Long enough for a list to take the end of a swipe for a stop, not a flick.
constexpr double restTime = 0.15;

QPointingDevice* TouchScreen() {
    static QPointingDevice* const screen = QTest::createTouchDevice();
    return screen;
}

// Gives the window's input events the virtual time, from which lists work out how fast they were flicked.
class Stamper : public QObject {
public:
    Stamper(QWindow& window, const Clock& clock) : clock(clock) { window.installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override {
        // Qt counts an event's timestamp in whole milliseconds, so the clock's finer time is
        // rounded down.
        const auto now = std::chrono::floor<std::chrono::milliseconds>(clock.Now());
        if (event->isInputEvent()) static_cast<QInputEvent*>(event)->setTimestamp(now.count());
        // False lets the event go on to the window, now with its new time.
        return false;
    }

private:
    const Clock& clock;
};

}  // namespace

void TestWindow::Tap(const QString& path) {
    PressAt(*sight::PressPoint(WaitUntilStill([&] { return FindTappable(path); }, path).Item()));
    time.Wait(pressTime);
    Release();
}

void TestWindow::Tap(const Node& node) {
    Press(node);
    time.Wait(pressTime);
    Release();
}

void TestWindow::Drag(const Node& node, QPointF target) {
    Press(node);
    DragTo(target);
    Release();
}

void TestWindow::Drag(const QString& path, const QString& ontoPath) {
    Press(WaitUntilStill([&] { return FindTappable(path); }, path));
    // The target is looked up after the press, so it has the place that it takes while the item is
    // held.
    DragTo(WaitFor(ontoPath, patience).Position());
    Release();
}

void TestWindow::Press(const Node& node) {
    WaitUntilStill([&] { return sight::PressPoint(node.Item()) ? node : Node(); }, node.Name());
    // DragTo measures from the node's position, not from the pixel pressed, so the item keeps its
    // offset from the pointer.
    heldAt = node.Position();
    // If one pixel to the right is 0.5 units for the node, a unit takes 2 pixels.
    pixelsPerUnit = 1 / (node.FromWindow({1, 0}) - node.FromWindow({0, 0})).x();
    PressAt(*sight::PressPoint(node.Item()));
}

void TestWindow::DragTo(QPointF target) {
    // The exchange makes this target the start of a further DragTo. The y is turned round below,
    // since units grow upwards and pixels downwards.
    const QPointF way = (target - std::exchange(heldAt, target)) * pixelsPerUnit;
    Glide(pointerAt + QPointF(way.x(), -way.y()));
}

void TestWindow::Release() {
    Send(Phase::Up);
    time.Wait(frame);
}

void TestWindow::ScrollTo(const QString& listPath, const QString& path) {
    const QQuickItem* list = WaitUntilStill([&] { return Find(listPath); }, listPath).Item();
    const QRectF area = list->mapRectToScene(list->boundingRect());
    // Content wider than the list means that it scrolls sideways.
    const bool across = list->property("contentWidth").toDouble() > list->width();
    // A swipe covers two thirds of the list: at a width of 600 it goes from 500 to 100, or back
    // for the other direction.
    const QPointF reach = across ? QPointF(area.width() / 3, 0) : QPointF(0, area.height() / 3);
    constexpr int mostSwipes = 100;
    // First on to the end, then back to the beginning, so the item is found on either side of
    // where the list stood. Once it can be tapped, no further swipe is made.
    for (const int direction : {1, -1}) {
        const char* atEnd = direction > 0 ? (across ? "atXEnd" : "atYEnd") : (across ? "atXBeginning" : "atYBeginning");
        for (int swipe = 0; swipe < mostSwipes && !CanTap(path) && !list->property(atEnd).toBool(); ++swipe) {
            PressAt(area.center() + reach * direction);
            Glide(area.center() - reach * direction);
            time.Wait(restTime);
            Release();
        }
    }
    // A list that is still springing back takes the next press as the order to stop.
    if (!time.WaitUntil([&] { return !list->property("moving").toBool(); }, patience) || !CanTap(path)) {
        Fail(QString(R"("%1" cannot be reached by scrolling "%2")").arg(path, listPath));
    }
}

void TestWindow::Type(const QString& path, const QString& text) {
    Tap(path);
    // Selecting all and deleting it first makes the text replace what the field held.
    PressKey(Qt::Key_A, Qt::ControlModifier);
    PressKey(Qt::Key_Backspace);
    // Whole code points are sent, so a letter that takes two UTF-16 units arrives as one key and
    // not as two halves.
    for (const char32_t letter : text.toUcs4()) PressKey(Qt::Key_unknown, {}, QString::fromUcs4(&letter, 1));
}

void TestWindow::PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, modifiers, text);
        QCoreApplication::sendEvent(&window, &event);
    }
    time.Wait(frame);
}

Node TestWindow::WaitUntilStill(const std::function<Node()>& find, const QString& name) {
    time.Flush();
    for (double waited = 0; waited < patience; waited += 2 * frame) {
        const Node node = find();
        const QRectF before = node.Bounds();
        time.Wait(2 * frame);
        // Finding it again also notices a node that was replaced or became untappable meanwhile,
        // which equal bounds alone would not show.
        if (node && node == find() && node.Bounds() == before) return node;
    }
    // A control that pulses never stands still, and is tapped as it moves.
    if (const Node node = find()) return node;
    Fail('"' + name + "\" is missing, disabled, covered or off screen");
}

void TestWindow::PressAt(QPointF pixel) {
    pointerAt = pixel;
    Send(Phase::Down);
}

void TestWindow::Glide(QPointF pixel) {
    // Slowly at first, as a hand starts, so that little of the way is lost to the drag threshold.
    const QPointF start = pointerAt;
    for (int step = 1; step <= glideSteps; ++step) {
        const double share = static_cast<double>(step) / glideSteps;
        // The share is squared: of 12 steps the first covers 1/144 of the way and the last 23/144.
        pointerAt = start + (pixel - start) * share * share;
        time.Wait(frame);
        Send(Phase::Move);
    }
    time.Wait(frame);
}

void TestWindow::Send(Phase phase) {
    // The filter lasts for this one call, as Qt drops it when the stamper is destroyed.
    const Stamper stamper(window, time.clock);
    if (pointer == Pointer::Finger) {
        auto touch = QTest::touchEvent(&window, TouchScreen(), false);
        switch (phase) {
            case Phase::Down: touch.press(0, pointerAt.toPoint()); break;
            case Phase::Move: touch.move(0, pointerAt.toPoint()); break;
            case Phase::Up: touch.release(0, pointerAt.toPoint()); break;
        }
        // With true, this would also run Qt's event loop, and real timers with it, outside virtual
        // time.
        touch.commit(false);
        return;
    }
    constexpr std::array types{QEvent::MouseButtonPress, QEvent::MouseMove, QEvent::MouseButtonRelease};
    // The index relies on Phase counting Down, Move, Up from 0. A move is caused by no button
    // while the left one is held; a release is caused by the left one and leaves none held.
    QMouseEvent event(types[static_cast<int>(phase)], pointerAt, pointerAt, window.mapToGlobal(pointerAt),
                      phase == Phase::Move ? Qt::NoButton : Qt::LeftButton,
                      phase == Phase::Up ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &event);
}

}  // namespace tavlo
