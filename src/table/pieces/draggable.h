#pragma once

#include <QQuickItem>

#include <optional>

#include "platform/base/routine.h"
#include "platform/engine/node.h"

namespace tavlo {

class Tabletop;

// The base of every card and tile. It follows the pointer above everything else, and tells a tap from a drag.
// A game overrides the three handlers and calls these versions, or just listens to the signals.
class Draggable : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString tag MEMBER tag NOTIFY tagChanged)
    Q_PROPERTY(bool draggable MEMBER draggable NOTIFY draggableChanged)

public:
    // Its tags while it is dragged, when a hand leaves it where it is, and afterwards.
    static constexpr QLatin1StringView draggingTag{"dragging"};
    static constexpr QLatin1StringView mineTag{"mine"};

    explicit Draggable(QQuickItem* parent = nullptr);

    bool dragging() const { return lift.has_value(); }
    // False during a drag and just after it.
    bool clickable() const { return !dragging() && !settling.Running(); }
    // Whether it lies on a pile, a meld or another button, which then takes its taps.
    bool OnButton() const;

    // With `anim` it first fades, for half a second in which it takes no input.
    void DestroyAnim(bool anim);

    // Whether a piece dropped here lands on that target: its centre lies within `dropReach` of the target's, scaled by
    // `factor`. A game tries its targets in a fixed order and takes the first that is reached, even when a later one
    // is nearer, so that a drop between two never depends on a few units either way.
    bool Reaches(const Node& target);
    std::optional<Node> FirstReached(const std::vector<Node>& targets);

    // When false, a drag does nothing and is no tap either.
    bool draggable = true;
    // For a game's test of a double tap.
    std::optional<Duration> lastClicked;
    // Scales every distance that decides a drop, for pieces drawn larger or smaller than a card.
    double factor = 1;
    static constexpr double dropReach = 200;

signals:
    void Dragged();
    void Dropped();
    void Clicked();
    void tagChanged();
    void draggableChanged();

protected:
    // For each move of the pointer, given on the canvas.
    virtual void OnDrag(QPointF pointer);
    // Only after a drag that this class's OnDrag took up. Being moved to another parent ends a drag without it.
    virtual void OnDrop();
    virtual void OnClick();

    void classBegin() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void mousePressEvent(QMouseEvent* event) override;
    // Left to Qt it would be refused, and a finger that comes down again soon after a tap could not drag.
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    // Both are there from classBegin on.
    Tabletop* tabletop = nullptr;
    std::optional<Routines> routines;

private:
    struct Press {
        QPointF pixel;
        QPointF rel;  // From the pointer to the centre, on the canvas.
        bool moved = false;
    };

    void EndDrag();
    Routine WatchForRelease();

    QString tag;
    std::optional<Press> press;
    std::optional<Lift> lift;
    RoutineHandle releaseCheck;
    RoutineHandle settling;
};

// Removes the container's cards or tiles, and leaves its other children.
void DestroyPieces(const Node& container, bool anim);

}  // namespace tavlo
