/*
 * Places the children of a row and eases them there. A change of children, style or size only
 * marks a layout as due, and a callback at the end of the frame carries it out, so many changes
 * cost one pass. LayOut measures the children, takes their places from LayOutRows, adapts the
 * group's own size or scale and hands each child to Carry, which keeps one move per child in
 * `moves`.
 */
#include "table/pieces/animated_horizontal_group.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/motion.h"
#include "table/pieces/draggable.h"
#include "table/pieces/tabletop.h"

namespace tavlo {
namespace {

constexpr double tolerance = 1e-5;

bool Near(double a, double b) { return std::abs(a - b) < tolerance; }

bool Near(QPointF a, QPointF b) { return Near(a.x(), b.x()) && Near(a.y(), b.y()); }

}  // namespace

AnimatedHorizontalGroup::AnimatedHorizontalGroup(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    connect(this, &AnimatedHorizontalGroup::styleChanged, this, &AnimatedHorizontalGroup::RequestLayout);
}

void AnimatedHorizontalGroup::componentComplete() {
    QQuickItem::componentComplete();
    tabletop = &Tabletop::Of(this);
    routines.emplace(tabletop->clock);
    // Read before the first layout, since ShrinkToFit changes the scale and would otherwise take a
    // shrunken one as its upper limit.
    if (origScale <= 0) origScale = scale();
    RequestLayout();
}

void AnimatedHorizontalGroup::OnChildrenUpdated() { LayOut(dueAtOnce || tabletop->immediate); }

void AnimatedHorizontalGroup::ResetForceWidth() {
    forceWidth = 0;
    RequestLayout();
}

// A new child is neither placed nor sized yet when it is announced, and a redraw brings many at once.
void AnimatedHorizontalGroup::RequestLayout() {
    // Properties and children are set before the component is complete; componentComplete makes
    // the request that is dropped here.
    if (!tabletop) return;
    // Remembered now, as `immediate` may have changed by the end of the frame. One such request
    // makes the whole layout immediate.
    dueAtOnce |= tabletop->immediate;
    if (std::exchange(layoutDue, true)) return;
    tabletop->clock.OnEndOfFrame(this, [this] {
        // A direct OnChildrenUpdated may have done the work in the meantime.
        if (layoutDue) OnChildrenUpdated();
    });
}

void AnimatedHorizontalGroup::LayOut(bool atOnce) {
    layoutDue = false;
    dueAtOnce = false;
    const std::vector<Node> children = Node(this).Children();
    std::vector<double> widths;
    for (const Node& child : children) widths.push_back(child.Size().width());

    // The limit is in the parent's units and the widths are in the group's own: 600 at scale 0.5
    // leaves room for 1200.
    const RowLayout layout = LayOutRows(*this, widths, overflowType == Rows ? maxWidth / scale() : 0);
    if (fitsContent) FitContent(layout, atOnce);
    // There must be a row even without children, as back() here and the maximum in FitContent both
    // need one.
    if (overflowType == Shrink) ShrinkToFit(layout.rowWidths.back());
    for (std::size_t i = 0; i < children.size(); ++i) Carry(children[i], layout.places[i], atOnce);
}

void AnimatedHorizontalGroup::FitContent(const RowLayout& layout, bool atOnce) {
    double tallest = 0;
    for (const QQuickItem* child : childItems()) tallest = std::max(tallest, child->height());
    const double furtherRows = std::abs(rowSpacing) * static_cast<double>(layout.rowWidths.size() - 1);
    const QSizeF content(std::ranges::max(layout.rowWidths), tallest + furtherRows);
    // An unchanged size ends the chain here, so outer groups are not laid out for nothing.
    if (content == size()) return;
    Node(this).SetSize(content);
    // The outer group placed its children by this one's old size. Its own pending `dueAtOnce` is
    // passed along because LayOut clears it.
    if (auto* outer = qobject_cast<AnimatedHorizontalGroup*>(parentItem())) outer->LayOut(atOnce || outer->dueAtOnce);
}

void AnimatedHorizontalGroup::ShrinkToFit(double rowWidth) {
    // With a limit of 600 and a scale of 1, a row of 800 shrinks to 0.75, while a row of 400 would
    // give 1.5 and stays at 1. An empty row must not be divided by.
    const double target = rowWidth > 0 ? std::min(maxWidth / rowWidth, origScale) : origScale;
    scaling.Stop();
    if (Near(scale(), target)) return;
    scaling = routines->Start(Tween(animDuration, [this, start = scale(), target](double progress) {
        setScale(std::lerp(start, target, EaseCurve(progress)));
    }));
}

void AnimatedHorizontalGroup::Carry(const Node& child, const RowLayout::Place& place, bool atOnce) {
    Move& move = moves[child.Item()];
    const bool sameTarget = Near(move.target.position, place.position) && Near(move.target.rotation, place.rotation);
    const bool held = child.Tag() == Draggable::draggingTag;
    // Starting over would slow a card that is already in flight, once for each card dealt after it.
    if (move.routine.Running() && sameTarget && !held && !atOnce) return;
    // A held child loses its move too, so the first layout after the drop starts a new one from
    // where it lies.
    move.routine.Stop();
    if (held) return;

    const double rotation = RotationAt(child, place);
    const bool arrived = Near(child.LocalPosition(), place.position) && Near(child.LocalScale(), 1) &&
                         Near(child.LocalRotation(), rotation);
    if (arrived) return;
    // The place is stored, not the rotation picked by chance, or the next layout would see another
    // target and start the flight over.
    move = {place, routines->Start(MoveRoutine(child, place.position, rotation, 1, atOnce ? 0 : animDuration))};
}

double AnimatedHorizontalGroup::RotationAt(const Node& child, const RowLayout::Place& place) {
    if (child.Tag() == "dontRotate") return 0;
    const double wanted = keepRotation ? child.LocalRotation() : place.rotation;
    if (wanted != 0 || rotationRange == 0) return wanted;
    // A child that has arrived keeps its tilt; a new one at each layout would make resting cards
    // twitch.
    if (Near(child.LocalPosition(), place.position)) return child.LocalRotation();
    return child.LocalRotation() + tabletop->scatter.Between(-rotationRange, rotationRange);
}

void AnimatedHorizontalGroup::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemChildRemovedChange) {
        // Left running, the move would go on pulling the child towards a place in the group that
        // it has left.
        if (const auto left = moves.extract(data.item)) left.mapped().routine.Stop();
    }
    if (change == ItemChildAddedChange || change == ItemChildRemovedChange) RequestLayout();
}

void AnimatedHorizontalGroup::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    // With `fitsContent` the size is set by the layout itself, so reacting to it would only ask
    // for another.
    if (!fitsContent && now.size() != before.size()) RequestLayout();
}

// A press that is not accepted goes on to the items beneath, and no release follows here.
void AnimatedHorizontalGroup::mousePressEvent(QMouseEvent* event) { event->setAccepted(button); }

void AnimatedHorizontalGroup::mouseReleaseEvent(QMouseEvent* event) {
    if (contains(event->position())) emit clicked();
}

double NormalizeAngle(double angle) {
    constexpr double fullTurn = 360;
    // 350 becomes -10, and -190 becomes 170.
    return std::remainder(angle, fullTurn);
}

Routine MoveRoutine(Node node, QPointF position, double rotation, double scale, double seconds) {
    const QPointF startPosition = node.LocalPosition();
    const double startScale = node.LocalScale();
    // The shorter way round: from 350 to 10 the difference of -340 becomes 20, so the node runs
    // from -10, which looks like 350, to exactly 10.
    const double turn = NormalizeAngle(rotation - node.LocalRotation());
    return Tween(seconds, [=](double progress) {
        if (node.Tag() == Draggable::draggingTag) return;
        const double done = EaseCurve(progress);
        node.SetLocalPosition(startPosition * (1 - done) + position * done);
        node.SetLocalRotation(rotation - turn * (1 - done));
        node.SetLocalScale(std::lerp(startScale, scale, done));
    });
}

}  // namespace tavlo
