// The one place that converts between table units and Qt's coordinates.

#include <QLineF>
#include <QQuickWindow>

#include "platform/engine/node.h"

namespace tavlo {
namespace {

// Marks the items that Node has positioned, so that SetSize shifts those children and leaves the
// ones placed by QML alone.
constexpr char placedProperty[] = "nodePlaced";

QPointF Centre(const QQuickItem* item) { return {item->width() / 2, item->height() / 2}; }

QPointF FlipY(QPointF point) { return {point.x(), -point.y()}; }

// In a space of 200 by 100, Qt's point (150, 20) is (50, -30) from the centre, which becomes (50,
// 30) with y up.
QPointF ToUnits(const QQuickItem* space, QPointF point) { return FlipY(point - Centre(space)); }

QPointF FromUnits(const QQuickItem* space, QPointF position) { return Centre(space) + FlipY(position); }

// The canvas is the outermost item that is not the window's own.
bool IsCanvas(const QQuickItem* item) {
    // An item without a parent counts as a canvas too, so the walk in CanvasOf ends even outside a
    // window.
    return !item->parentItem() || (item->window() && item->parentItem() == item->window()->contentItem());
}

const QQuickItem* CanvasOf(const QQuickItem* item) {
    while (!IsCanvas(item)) item = item->parentItem();
    return item;
}

}  // namespace

QPointF Node::LocalPosition() const {
    if (!item || !item->parentItem()) return {};
    // Qt's position is the top-left corner before scaling and rotation. Those turn about the
    // centre, so adding half the size gives the true centre whatever the item's transform.
    return ToUnits(item->parentItem(), item->position() + Centre(item));
}

void Node::SetLocalPosition(QPointF position) const {
    if (!item || !item->parentItem()) return;
    item->setProperty(placedProperty, true);
    item->setPosition(FromUnits(item->parentItem(), position) - Centre(item));
}

QPointF Node::Position() const { return ToCanvas({}); }

void Node::SetPosition(QPointF position) const { SetLocalPosition(Parent().FromCanvas(position)); }

double Node::LocalRotation() const { return item ? -item->rotation() : 0; }

void Node::SetLocalRotation(double degrees) const {
    if (item) item->setRotation(-degrees);
}

// The sum ends below the canvas, whose own transform is left out; Scale does the same, so the fit
// to the window does not show in table units.
double Node::Rotation() const { return item && !IsCanvas(item) ? LocalRotation() + Parent().Rotation() : 0; }

void Node::SetRotation(double degrees) const { SetLocalRotation(degrees - Parent().Rotation()); }

double Node::LocalScale() const { return item ? item->scale() : 0; }

void Node::SetLocalScale(double scale) const {
    if (item) item->setScale(scale);
}

double Node::Scale() const {
    if (!item) return 0;
    return IsCanvas(item) ? 1 : LocalScale() * Parent().Scale();
}

QSizeF Node::Size() const { return item ? item->size() : QSizeF(0, 0); }

void Node::SetSize(QSizeF size) const {
    if (!item) return;
    // Taken from the old size, before setSize. Widening from 100 to 160 gives a growth of 30: the
    // corner moves 30 to the left, which keeps the centre, and placed children move 30 to the
    // right within the item, which keeps their distance from that centre.
    const QPointF growth = QPointF(size.width(), size.height()) / 2 - Centre(item);
    const QPointF corner = item->position() - growth;
    item->setSize(size);
    item->setPosition(corner);
    for (QQuickItem* child : item->childItems()) {
        if (child->property(placedProperty).toBool()) child->setPosition(child->position() + growth);
    }
}

QPointF Node::ToCanvas(QPointF local) const {
    if (!item) return {};
    const QQuickItem* canvas = CanvasOf(item);
    return ToUnits(canvas, item->mapToItem(canvas, FromUnits(item, local)));
}

QPointF Node::FromCanvas(QPointF position) const {
    if (!item) return {};
    const QQuickItem* canvas = CanvasOf(item);
    return ToUnits(item, item->mapFromItem(canvas, FromUnits(canvas, position)));
}

QPointF Node::FromWindow(QPointF pixel) const {
    if (!item) return {};
    const QQuickItem* canvas = CanvasOf(item);
    return ToUnits(canvas, canvas->mapFromScene(pixel));
}

QRectF Node::Bounds() const {
    if (!item) return {};
    // Only the size of the mapped rectangle is used, so 40 by 20 turned by 90 degrees gives 20 by
    // 40. Its place is in Qt's coordinates, hence the centre is replaced by the one in table
    // units.
    QRectF bounds = item->mapRectToItem(CanvasOf(item), QRectF({}, item->size()));
    bounds.moveCenter(Position());
    return bounds;
}

double Distance(const Node& a, const Node& b) { return QLineF(a.Position(), b.Position()).length(); }

// Rectangles that only touch along an edge do not overlap.
bool IsOverlapping(const Node& a, const Node& b) { return a && b && a.Bounds().intersects(b.Bounds()); }

}  // namespace tavlo
