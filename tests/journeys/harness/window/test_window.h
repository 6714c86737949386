#pragma once

#include <QImage>
#include <QQuickRenderControl>
#include <QQuickWindow>

#include "journeys/harness/window/virtual_time.h"
#include "platform/engine/node.h"

namespace tavlo {

// A window without a screen, and the player in front of it. Input goes in as the events that a mouse, a finger or a
// keyboard would send, and takes the time that it would take.
//
// A path is a chain of objectNames, each somewhere below the one before: "Friends/back". What goes wrong throws, and
// so ends the test, with a picture of the window in build/shots/failures.
class TestWindow {
public:
    static constexpr QSize defaultSize{1280, 720};
    enum class Pointer { Mouse, Finger };

    explicit TestWindow(VirtualTime& time, QSize size = defaultSize);
    ~TestWindow();

    QQuickWindow& Window() { return window; }
    void Resize(QSize size);
    void SetMinimised(bool minimised);
    void Use(Pointer kind) { pointer = kind; }

    // The visible items at that path, in the order of the tree.
    std::vector<Node> FindAll(const QString& path) const;
    // The first of them; empty when there is none.
    Node Find(const QString& path) const;
    bool Sees(const QString& path) const { return static_cast<bool>(Find(path)); }
    // Every visible text at or below the path (the whole window without one), without markup, a line each.
    QString Text(const QString& path = {}) const;
    // Whether part of an item at that path is on screen, enabled and not under another control.
    bool CanTap(const QString& path) const;

    Node WaitFor(const QString& path, double limit = VirtualTime::defaultLimit);
    void WaitForText(const QString& text, double limit = VirtualTime::defaultLimit);

    // These wait a few seconds for their control to come within reach and stand still.
    void Tap(const QString& path);
    void Tap(const Node& node);
    // `target` is a position on the canvas, where the node's centre ends up.
    void Drag(const Node& node, QPointF target);
    void Drag(const QString& path, const QString& ontoPath);
    // A drag in its steps.
    void Press(const Node& node);
    void DragTo(QPointF target);
    void Release();
    // Swipes the list until the path is within reach.
    void ScrollTo(const QString& listPath, const QString& path);

    // Taps the field and replaces what it holds.
    void Type(const QString& path, const QString& text);
    void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {});
    void Back() { PressKey(Qt::Key_Escape); }

    QImage Picture();
    // Lets transitions end, and saves the picture as build/shots/<name>.png. With a size, the window takes it
    // meanwhile.
    QImage SavePicture(const QString& name, std::optional<QSize> size = {});
    // How often the window has asked to be drawn. It asks once for all changes to an item between two pictures.
    int RedrawRequests() const { return redrawRequests; }

protected:
    [[noreturn]] void Fail(const QString& why);

private:
    friend class VirtualTime;
    enum class Phase { Down, Move, Up };

    void Polish() { control.polishItems(); }
    // Whether a picture that loads asynchronously is still on its way.
    bool Decoding() const;
    Node FindTappable(const QString& path) const;
    Node WaitUntilStill(const std::function<Node()>& find, const QString& name);
    void PressAt(QPointF pixel);
    void Glide(QPointF pixel);
    void Send(Phase phase);

    VirtualTime& time;
    QQuickRenderControl control;
    QQuickWindow window{&control};
    QImage surface;
    int redrawRequests = 0;
    Pointer pointer = Pointer::Mouse;
    QPointF pointerAt;
    // The pressed node's centre, on the canvas, and the window's pixels for one unit of it.
    QPointF heldAt;
    double pixelsPerUnit = 1;
};

}  // namespace tavlo
