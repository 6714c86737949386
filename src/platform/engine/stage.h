#pragma once

#include <QObject>
#include <QQmlEngine>

#include "platform/engine/node.h"
#include "platform/engine/templates.h"

class QQuickWindow;

namespace tavlo {

class Clock;

// What one client has in a window: the canvas, the QML engine behind it, and what the window says of the player.
class Stage : public QObject {
    Q_OBJECT

public:
    // The canvas is at least this large. A wider window adds width, a narrower one height.
    static constexpr QSizeF smallestCanvas{1920, 1080};

    Stage(QQuickWindow& window, Clock& clock);
    ~Stage() override;

    QQuickWindow& Window() const { return window; }
    QQmlEngine& Qml() { return engine; }
    Templates& GetTemplates() { return templates; }

    Node Canvas() const { return Node(canvas.get()); }
    // Both fill the canvas. The overlay is above every scene and outlives them: the place for banners and pop-ups.
    Node SceneLayer() const { return sceneLayer; }
    Node Overlay() const { return overlay; }
    // Deletes both layers for good. Whoever owns objects that items are bound to calls this before they go.
    void Clear();

    // Whether the primary button is held or a finger touches the window.
    bool PointerDown() const { return mouseDown || fingerDown; }

    // Saves a picture of the window in the folder, named by the local time. Gives its path; nothing on failure.
    QString TakeScreenshot(const QString& folder) const;

signals:
    // Escape, unless a control has used it.
    void BackPressed();
    // The window was minimised or restored. One notice, of not being paused, is sent at the start.
    void PauseChanged(bool paused);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FitCanvas();
    void SetPaused(bool minimised);

    QQuickWindow& window;
    Clock& clock;
    QQmlEngine engine;
    Templates templates{engine};
    std::unique_ptr<QQuickItem> canvas;
    Node sceneLayer;
    Node overlay;
    bool mouseDown = false;
    bool fingerDown = false;
    bool paused = false;
};

// A new, empty child that is always as large as its parent.
Node AddLayer(const Node& parent, const QString& name);

}  // namespace tavlo
