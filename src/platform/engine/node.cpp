/*
 * Finds, reorders, reparents, shows and deletes Qt Quick items through a guarded pointer that
 * turns null once its item is deleted. Destroy parks the item in a bin outside the scene until the
 * event loop deletes it, while DestroyImmediate deletes it in place; in both cases signals are
 * blocked before the deletion. The handle's operator bool recognises a parked item by the bin at
 * the top of its tree, whereas methods that test only the pointer still act on one. Triggers are
 * QML states, entered with or without their transitions.
 */
#include "platform/engine/node.h"

#include <QQmlListReference>

#include <algorithm>
#include <deque>

#include "platform/base/log.h"

namespace tavlo {
namespace {

constexpr char tagProperty[] = "tag";
constexpr char hiddenProperty[] = "nodeHidden";
constexpr QLatin1StringView immediateSuffix("Im");
// Items are ordered by z among their siblings, so a lift works as long as the ordinary z values of
// a scene stay well below this.
constexpr double liftHeight = 1000;

// A dying item lets go of its children first, and their bindings to `parent` must not hear of it.
void Silence(QQuickItem* item) {
    item->blockSignals(true);
    for (QQuickItem* child : item->childItems()) Silence(child);
}

// Holds a destroyed item until it is deleted. With no parent at all, its bindings to `parent` would fail.
class Bin : public QQuickItem {
public:
    // This body runs before the base destructor lets go of the children, which is the moment when
    // their bindings would react.
    ~Bin() override { Silence(this); }
};

// Breadth first. The children of an item that does not match are searched when `passable` says so.
QQuickItem* Search(QQuickItem* root, const QString& name, Qt::CaseSensitivity sensitivity, auto passable) {
    // The root itself is not compared. Among several matches the one closest to the root wins, and
    // at equal depth the first in its parent's order.
    for (std::deque<QQuickItem*> open{root}; !open.empty(); open.pop_front()) {
        for (QQuickItem* child : open.front()->childItems()) {
            if (child->objectName().compare(name, sensitivity) == 0) return child;
            if (passable(*child)) open.push_back(child);
        }
    }
    return nullptr;
}

// For "HUD/menu" the first search finds HUD and the second starts from there. Each search passes
// only through unnamed items, and its first match is final: if that HUD has no menu, no other HUD
// is tried. An empty path splits into one empty name and so finds nothing.
QQuickItem* FollowPath(QQuickItem* item, const QString& path, Qt::CaseSensitivity sensitivity) {
    for (const QString& name : path.split('/')) {
        if (!item || name.isEmpty()) return nullptr;
        item = Search(item, name, sensitivity, [](const QQuickItem& child) { return child.objectName().isEmpty(); });
    }
    return item;
}

bool HasState(QQuickItem* item, const QString& name) {
    const QQmlListReference states(item, "states");
    for (qsizetype i = 0; i < states.count(); ++i) {
        if (states.at(i)->property("name") == name) return true;
    }
    return false;
}

// With its transitions disabled, the item takes on the new state's values at once. Only the
// transitions that were enabled before are enabled again, so those that the QML had switched off
// stay off.
void JumpToState(QQuickItem* item, const QString& name) {
    std::vector<QObject*> switchedOff;
    bool underWay = false;
    const QQmlListReference transitions(item, "transitions");
    for (qsizetype i = 0; i < transitions.count(); ++i) {
        QObject* transition = transitions.at(i);
        underWay |= transition->property("running").toBool();
        if (!transition->property("enabled").toBool()) continue;
        transition->setProperty("enabled", false);
        switchedOff.push_back(transition);
    }
    // Only a change of state ends a transition that is under way.
    if (underWay && item->state() == name) item->setState({});
    item->setState(name);
    for (QObject* transition : switchedOff) transition->setProperty("enabled", true);
}

}  // namespace

Node::operator bool() const {
    const QQuickItem* top = item;
    while (top && top->parentItem()) top = top->parentItem();
    // Destroy puts the item under a Bin that has no parent item, so the walk up from it, or from a
    // descendant, ends at that Bin.
    return top && !dynamic_cast<const Bin*>(top);
}

QString Node::Name() const { return item ? item->objectName() : QString(); }

void Node::SetName(const QString& name) const {
    if (item) item->setObjectName(name);
}

QString Node::Tag() const { return Get(tagProperty).toString(); }

void Node::SetTag(const QString& tag) const {
    // Set is bypassed because it would log a warning for an item whose QML declares no tag; here
    // Qt simply keeps the value as a dynamic property.
    if (item) item->setProperty(tagProperty, tag);
}

QVariant Node::Get(const char* property) const { return item ? item->property(property) : QVariant(); }

void Node::Set(const char* property, const QVariant& value) const {
    if (item && !item->setProperty(property, value)) qCWarning(logTavlo) << "Cannot set" << property << "of" << item;
}

Node Node::Parent() const { return *this ? Node(item->parentItem()) : Node(); }

std::vector<Node> Node::Children() const {
    std::vector<Node> children;
    if (!item) return children;
    for (QQuickItem* child : item->childItems()) {
        if (!child->inherits("QQuickRepeater")) children.emplace_back(child);
    }
    return children;
}

int Node::ChildCount() const { return static_cast<int>(Children().size()); }

Node Node::Child(int index) const {
    const auto children = Children();
    return index >= 0 && index < std::ssize(children) ? children[index] : Node();
}

Node Node::Find(const QString& path) const { return Node(FollowPath(item, path, Qt::CaseSensitive)); }

Node Node::FFind(const QString& path) const { return Node(FollowPath(item, path, Qt::CaseInsensitive)); }

Node Node::FindDescendant(const QString& name) const {
    return item ? Node(Search(item, name, Qt::CaseSensitive, [](const QQuickItem&) { return true; })) : Node();
}

int Node::SiblingIndex() const {
    const auto siblings = Parent().Children();
    // Without a parent the list is empty, and the result is 0.
    return static_cast<int>(std::ranges::find(siblings, *this) - siblings.begin());
}

void Node::SetSiblingIndex(int index) const {
    const auto siblings = Parent().Children();
    if (siblings.empty()) return;
    const int from = SiblingIndex();
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    // With siblings A B C D, moving D to 1 stacks it before B and gives A D B C, while moving A to
    // 2 stacks it after C and gives B C A D. The two directions differ because the moved item
    // leaves a gap behind it.
    if (to < from) item->stackBefore(siblings[to].item);
    if (to > from) item->stackAfter(siblings[to].item);
}

void Node::SetParent(const Node& parent, Keep keep) const {
    if (!*this || !parent) return;
    // The place on the canvas must be read while the old parent still applies. Rotation and scale
    // are then made relative to the new parent: 30 degrees on the canvas under a parent at 10
    // become 20 locally. A parent scaled to 0 cannot be divided by, so the node then keeps its own
    // scale.
    const QPointF position = keep == Keep::PlaceOnScreen ? parent.FromCanvas(Position()) : LocalPosition();
    if (keep == Keep::PlaceOnScreen) {
        SetLocalRotation(Rotation() - parent.Rotation());
        if (const double parentScale = parent.Scale(); parentScale != 0) SetLocalScale(Scale() / parentScale);
    }
    item->setParent(parent.item);
    item->setParentItem(parent.item);
    SetAsLastSibling();
    // This comes last because a local position is converted with the size of the current parent.
    SetLocalPosition(position);
}

void Node::Destroy() const {
    if (!*this) return;
    auto* bin = new Bin;
    // The old parent owns the bin, so if it is deleted before the event loop gets to the bin, the
    // bin and the item go with it.
    bin->setParent(item->parentItem());
    bin->deleteLater();
    item->setParent(bin);
    item->setParentItem(bin);
}

void Node::DestroyChildren() const {
    for (const Node& child : Children()) child.Destroy();
}

void Node::DestroyImmediate() const {
    // Only the pointer is tested, so an item that already waits in a bin can still be deleted at
    // once.
    if (!item) return;
    Silence(item);
    delete item;
}

double Node::Opacity() const { return item ? item->opacity() : 0; }

void Node::SetOpacity(double opacity) const {
    if (item) item->setOpacity(opacity);
}

bool Node::Active() const {
    if (!*this) return false;
    // Qt tells only whether an item can be seen, so under a hidden parent the last word of SetActive stands in.
    const QQuickItem* parent = item->parentItem();
    return parent && parent->isVisible() ? item->isVisible() : !item->property(hiddenProperty).toBool();
}

void Node::SetActive(bool active) const {
    if (!item) return;
    // Active reads this back when a hidden parent makes the item's own visibility impossible to
    // tell.
    item->setProperty(hiddenProperty, !active);
    item->setVisible(active);
}

void Node::Trigger(const QString& name) const {
    if (!HasTrigger(name)) return;
    // A state with the exact name wins, even if that name ends in "Im". Otherwise HasTrigger has
    // made sure that the suffix is there to cut, and "showIm" jumps to "show".
    if (HasState(item, name)) {
        item->setState(name);
    } else {
        JumpToState(item, name.chopped(immediateSuffix.size()));
    }
}

bool Node::HasTrigger(const QString& name) const {
    if (!item) return false;
    return HasState(item, name) ||
           (name.endsWith(immediateSuffix) && HasState(item, name.chopped(immediateSuffix.size())));
}

bool Node::Shown() const { return Active() && item->state() != "hide"; }

Lift::Lift(const Node& node) {
    for (QQuickItem* item = node.Item(); item; item = item->parentItem()) {
        // The ancestors are raised too, since z orders an item only among its siblings. Heights
        // are added here and subtracted in the destructor, so overlapping lifts may end in any
        // order.
        item->setZ(item->z() + liftHeight);
        raised.emplace_back(item);
    }
}

Lift::~Lift() {
    for (QQuickItem* item : raised) {
        if (item) item->setZ(item->z() - liftHeight);
    }
}

}  // namespace tavlo
