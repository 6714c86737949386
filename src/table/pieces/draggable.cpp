/*
 * Turns the pointer events on a piece into drags, drops and clicks. A press records where it
 * began, a move beyond the platform's drag distance lifts the piece through OnDrag, and the
 * release leads to OnDrop or OnClick. `lift` holds a value exactly while a drag lasts. EndDrag is
 * what clears it, whether the piece is dropped, given another parent or destroyed, and a routine
 * stands in for a release that never arrives.
 */
#include "table/pieces/draggable.h"

#include <QGuiApplication>
#include <QStyleHints>

#include <algorithm>

#include "platform/engine/motion.h"
#include "platform/engine/stage.h"
#include "table/pieces/animated_horizontal_group.h"
#include "table/pieces/tabletop.h"

namespace tavlo {
namespace {

constexpr double settleTime = 0.1;
constexpr double hideTime = 0.5;

Routine Settle() { co_await WaitSeconds(settleTime); }

Routine FadeAway(Node node) {
    // Named, since GCC 12 destroys a lambda's captures twice when it is written inside a co_await.
    const auto fade = [node](double progress) { node.SetOpacity(1 - EaseCurve(progress)); };
    co_await Tween(hideTime, fade);
    node.Destroy();
}

}  // namespace

Draggable::Draggable(QQuickItem* parent) : QQuickItem(parent) { setAcceptedMouseButtons(Qt::LeftButton); }

void Draggable::classBegin() {
    QQuickItem::classBegin();
    tabletop = &Tabletop::Of(this);
    routines.emplace(tabletop->clock);
}

bool Draggable::OnButton() const {
    // Every such group has a clicked() signal, so its flag has to decide before the general test
    // for that signal.
    if (const auto* group = qobject_cast<AnimatedHorizontalGroup*>(parentItem())) return group->button;
    return parentItem() && parentItem()->metaObject()->indexOfSignal("clicked()") >= 0;
}

void Draggable::DestroyAnim(bool anim) {
    // Ends a drag without emitting Dropped, so no game handles a drop of a piece that is going
    // away.
    EndDrag();
    if (!anim) return Node(this).Destroy();
    setEnabled(false);
    routines->Start(FadeAway(Node(this)));
}

bool Draggable::Reaches(const Node& target) { return target && Distance(Node(this), target) < dropReach * factor; }

std::optional<Node> Draggable::FirstReached(const std::vector<Node>& targets) {
    const auto reached = std::ranges::find_if(targets, [this](const Node& target) { return Reaches(target); });
    return reached == targets.end() ? std::nullopt : std::optional(*reached);
}

void Draggable::OnDrag(QPointF pointer) {
    if (!press) return;
    const Node self(this);
    tabletop->lastDragged = self;
    if (!dragging()) {
        lift.emplace(self);
        self.SetTag(draggingTag);
        releaseCheck = routines->Start(WatchForRelease());
    }
    // Keeps the grabbed point under the pointer: a centre at (100, 50) taken at (110, 55) stays 10
    // left of it and 5 above.
    self.SetPosition(pointer + press->rel);
    emit Dragged();
}

void Draggable::OnDrop() {
    // The drag is over before handlers run, so they see dragging() as false, and one that gives
    // the piece a new parent finds no drag left to end.
    EndDrag();
    emit Dropped();
}

void Draggable::OnClick() {
    tabletop->lastDragged = Node(this);
    if (OnButton()) QMetaObject::invokeMethod(parentItem(), "clicked");
    emit Clicked();
}

void Draggable::EndDrag() {
    // Cleared even when nothing was dragged, so that a release after a change of parent is not
    // taken for a tap.
    press.reset();
    if (!dragging()) return;
    lift.reset();
    releaseCheck.Stop();
    settling = routines->Start(Settle());
    Node(this).SetTag(mineTag);
}

// The release is lost when something else takes the pointer in mid-drag.
Routine Draggable::WatchForRelease() {
    do {
        co_await FixedStep();
    } while (tabletop->stage.PointerDown());
    OnDrop();
}

void Draggable::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    // The player's time has run out and the card was played, or the table was drawn afresh.
    if (change == ItemParentHasChanged) EndDrag();
}

void Draggable::mousePressEvent(QMouseEvent* event) {
    const Node self(this);
    press = Press{event->scenePosition(), self.Position() - self.FromWindow(event->scenePosition())};
}

void Draggable::mouseMoveEvent(QMouseEvent* event) {
    if (!press) return;
    const QPointF travel = event->scenePosition() - press->pixel;
    // Once set it stays set, so a pointer that returns to its start is no tap. At a drag distance
    // of 10, a travel of (6, 5) counts as 11 and is enough.
    press->moved |= travel.manhattanLength() >= QGuiApplication::styleHints()->startDragDistance();
    if (press->moved && draggable) OnDrag(Node(this).FromWindow(event->scenePosition()));
}

void Draggable::mouseReleaseEvent(QMouseEvent*) {
    // Taken out before the handlers run. If the drag has already been ended elsewhere, nothing is
    // left here and the release does nothing.
    const std::optional<Press> ended = std::exchange(press, std::nullopt);
    if (dragging()) {
        OnDrop();
    } else if (ended && !ended->moved) {
        OnClick();
    }
}

void DestroyPieces(const Node& container, bool anim) {
    for (const Node& child : container.Children()) {
        if (auto* piece = qobject_cast<Draggable*>(child.Item())) piece->DestroyAnim(anim);
    }
}

}  // namespace tavlo
