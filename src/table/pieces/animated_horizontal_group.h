#pragma once

#include <QQuickItem>

#include <map>
#include <optional>

#include "platform/base/routine.h"
#include "platform/engine/node.h"
#include "table/pieces/row_layout.h"

namespace tavlo {

class Tabletop;

// A hand, a meld or a pile. It lays out its children round its centre and carries each to its place at scale 1, so a
// card is moved by giving it a new parent. Scale or rotate the group itself for a small or an upright hand.
//
// It follows a change of its children or of a property by itself, before the frame is drawn. A child that is tagged
// "dragging" keeps its slot but is not moved; one tagged "dontRotate" stays upright.
class AnimatedHorizontalGroup : public QQuickItem, public RowStyle {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double spacing MEMBER spacing NOTIFY styleChanged)
    Q_PROPERTY(double paddingLeft MEMBER paddingLeft NOTIFY styleChanged)
    Q_PROPERTY(double paddingTop MEMBER paddingTop NOTIFY styleChanged)
    Q_PROPERTY(double rowSpacing MEMBER rowSpacing NOTIFY styleChanged)
    Q_PROPERTY(bool reverseArrangement MEMBER reverseArrangement NOTIFY styleChanged)
    Q_PROPERTY(double rotationSpacing MEMBER rotationSpacing NOTIFY styleChanged)
    Q_PROPERTY(bool rotationSpacingFlipped MEMBER rotationSpacingFlipped NOTIFY styleChanged)
    Q_PROPERTY(bool enableCurve MEMBER enableCurve NOTIFY styleChanged)
    Q_PROPERTY(double curve MEMBER curve NOTIFY styleChanged)
    Q_PROPERTY(double curveHeight MEMBER curveHeight NOTIFY styleChanged)
    Q_PROPERTY(double curvePadding MEMBER curvePadding NOTIFY styleChanged)
    Q_PROPERTY(OverflowType overflowType MEMBER overflowType NOTIFY styleChanged)
    Q_PROPERTY(double maxWidth MEMBER maxWidth NOTIFY styleChanged)
    Q_PROPERTY(double origScale MEMBER origScale NOTIFY styleChanged)
    Q_PROPERTY(bool keepRotation MEMBER keepRotation NOTIFY styleChanged)
    Q_PROPERTY(double rotationRange MEMBER rotationRange NOTIFY styleChanged)
    Q_PROPERTY(double animDuration MEMBER animDuration NOTIFY styleChanged)
    Q_PROPERTY(bool fitsContent MEMBER fitsContent NOTIFY styleChanged)
    Q_PROPERTY(bool button MEMBER button NOTIFY styleChanged)

public:
    enum OverflowType { None, Shrink, Rows };
    Q_ENUM(OverflowType)

    explicit AnimatedHorizontalGroup(QQuickItem* parent = nullptr);

    // Lays out now. Needed only after reordering the children, or to carry a dropped one back.
    void OnChildrenUpdated();
    // Holds the row at its final width while it is being dealt, so that each card flies straight to its place.
    void SetForceWidth(double width) { forceWidth = width; }
    void ResetForceWidth();

    OverflowType overflowType = None;
    // In the parent's units.
    double maxWidth = 0;
    // The scale of a group that need not shrink; unless set, the one that it was made with.
    double origScale = 0;
    bool keepRotation = false;
    // A child that would lie straight is turned by chance, up to this many degrees either way, as it arrives.
    double rotationRange = 0;
    double animDuration = 0.2;
    // It takes the size of its content, as a group inside another must. It cannot be anchored then.
    bool fitsContent = false;
    // A tap on it, or on a card in it, is clicked().
    bool button = false;

signals:
    void styleChanged();
    void clicked();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Move {
        RowLayout::Place target;
        RoutineHandle routine;
    };

    void RequestLayout();
    void LayOut(bool atOnce);
    void FitContent(const RowLayout& layout, bool atOnce);
    void ShrinkToFit(double rowWidth);
    void Carry(const Node& child, const RowLayout::Place& place, bool atOnce);
    double RotationAt(const Node& child, const RowLayout::Place& place);

    Tabletop* tabletop = nullptr;
    bool layoutDue = false;
    bool dueAtOnce = false;
    std::map<const QQuickItem*, Move> moves;
    RoutineHandle scaling;
    std::optional<Routines> routines;
};

// The same angle, from -180 to 180.
double NormalizeAngle(double angle);

// Eases a node to a local position, rotation and scale. It lets go of one that the player picks up.
Routine MoveRoutine(Node node, QPointF position, double rotation, double scale, double seconds);

}  // namespace tavlo
