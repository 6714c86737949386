#pragma once

#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QVariant>

#include <vector>

namespace tavlo {

// A guarded handle on an item, through which C++ finds, moves and shows it. An empty handle, or one whose item is
// gone, ignores every change and reads as zero.
//
// Node speaks table units: a position is that of the item's centre, measured from its parent's centre ("local") or
// from the canvas's, with y up and degrees counter-clockwise. An item that Node moves must not be anchored, and keeps
// the default transformOrigin.
class Node {
public:
    Node() = default;
    explicit Node(QQuickItem* item) : item(item) {}

    // False from the moment that it, or one of its ancestors, is destroyed.
    explicit operator bool() const;
    bool operator==(const Node& other) const { return item == other.item; }
    QQuickItem* Item() const { return item; }

    // The item itself when it is a T, else the first T that it owns.
    template <typename T>
    T* Component() const {
        if (!item) return nullptr;
        T* self = qobject_cast<T*>(item.data());
        return self ? self : item->findChild<T*>(QString(), Qt::FindDirectChildrenOnly);
    }

    // The item's objectName.
    QString Name() const;
    void SetName(const QString& name) const;
    // A template gives the first tag, and can react to it, with `property string tag`.
    QString Tag() const;
    void SetTag(const QString& tag) const;

    // A property that the item's QML declares. Setting an undeclared one is logged as a warning.
    QVariant Get(const char* property) const;
    void Set(const char* property, const QVariant& value) const;

    // The tree. Hidden items count; Repeaters do not. Sibling order is drawing and layout order.
    Node Parent() const;
    std::vector<Node> Children() const;
    int ChildCount() const;
    Node Child(int index) const;
    Node LastChild() const { return Child(ChildCount() - 1); }
    // Follows a path of names such as "HUD/menu", looking through the unnamed items that only serve the layout.
    Node Find(const QString& path) const;
    // Find, but in any letter case.
    Node FFind(const QString& path) const;
    // The nearest descendant of that name, at any depth.
    Node FindDescendant(const QString& name) const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index) const;
    void SetAsFirstSibling() const { SetSiblingIndex(0); }
    void SetAsLastSibling() const { SetSiblingIndex(Parent().ChildCount() - 1); }

    enum class Keep { PlaceOnScreen, LocalPlace };
    // Makes it the last child of `parent`, which then owns it.
    void SetParent(const Node& parent, Keep keep = Keep::PlaceOnScreen) const;
    // It leaves its parent's children at once and is deleted later, so its own handlers may call this.
    void Destroy() const;
    void DestroyChildren() const;
    // Deletes it on the spot, for when what it is bound to is about to go. Never from inside its own handlers.
    void DestroyImmediate() const;

    QPointF LocalPosition() const;
    void SetLocalPosition(QPointF position) const;
    QPointF Position() const;
    void SetPosition(QPointF position) const;
    double LocalRotation() const;
    void SetLocalRotation(double degrees) const;
    double Rotation() const;
    void SetRotation(double degrees) const;
    double LocalScale() const;
    void SetLocalScale(double scale) const;
    // Its own scale times those of its ancestors below the canvas.
    double Scale() const;
    QSizeF Size() const;
    // Its centre stays where it is, and so do the children that Node has placed.
    void SetSize(QSizeF size) const;
    double Opacity() const;
    void SetOpacity(double opacity) const;

    // Between positions measured from this node's centre and positions on the canvas.
    QPointF ToCanvas(QPointF local) const;
    QPointF FromCanvas(QPointF position) const;
    // The position on the canvas of a point in the window's pixels, such as a pointer event's scene position.
    QPointF FromWindow(QPointF pixel) const;
    // The upright rectangle on the canvas that holds it.
    QRectF Bounds() const;

    // Its own `visible`, whatever that of its ancestors.
    bool Active() const;
    void SetActive(bool active) const;

    // Enters the QML state of that name; "showIm" is "show" without its transition. An unknown name is ignored.
    void Trigger(const QString& name) const;
    bool HasTrigger(const QString& name) const;
    // Active and not in the state "hide". It changes as the trigger fires, not as the transition ends.
    bool Shown() const;

private:
    QPointer<QQuickItem> item;
};

// Draws a node above the rest of its scene for as long as this object lives.
class Lift {
public:
    explicit Lift(const Node& node);
    Lift(const Lift&) = delete;
    Lift& operator=(const Lift&) = delete;
    ~Lift();

private:
    std::vector<QPointer<QQuickItem>> raised;
};

// Between the two centres, on the canvas.
double Distance(const Node& a, const Node& b);

// False when either is missing.
bool IsOverlapping(const Node& a, const Node& b);

}  // namespace tavlo
