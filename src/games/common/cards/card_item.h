#pragma once

#include "table/pieces/draggable.h"

namespace tavlo {

// A card on the table. Its template is a CardItem, or a game's subclass, that holds a CardPicture.
// The QML tools find a base class of another module only by its full name.
class CardItem : public tavlo::Draggable {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int cardId READ id NOTIFY lookChanged)
    Q_PROPERTY(bool faceUp READ faceUp NOTIFY lookChanged)
    Q_PROPERTY(bool classic MEMBER classic NOTIFY lookChanged)
    // These four are for the game to set, through Node::Set.
    Q_PROPERTY(bool shaded MEMBER shaded NOTIFY lookChanged)
    Q_PROPERTY(bool marked MEMBER marked NOTIFY lookChanged)
    Q_PROPERTY(bool raised MEMBER raised NOTIFY lookChanged)
    Q_PROPERTY(QColor tint MEMBER tint NOTIFY lookChanged)

public:
    // Its size, unless its template says otherwise.
    static constexpr QSizeF size{150, 210};

    explicit CardItem(QQuickItem* parent = nullptr);
    // Null for a node that is no card.
    static CardItem* Of(const Node& node) { return node ? qobject_cast<CardItem*>(node.Item()) : nullptr; }

    int id() const { return cardId; }
    bool faceUp() const { return shown; }

    // Names it after its id, tags it "mine" or "other", and clears its shade, mark, lift and tint. A card that was
    // lying the other way up is seen to turn.
    void SetCard(int id, bool faceUp);
    // Back to how it was made: no card, no name, face down, and so not seen to turn when it is next set.
    void Clear();

signals:
    void lookChanged();
    void flipped();

private:
    int cardId = -1;
    bool shown = false;
    bool classic = false;
    bool shaded = false;
    bool marked = false;
    bool raised = false;
    QColor tint = Qt::white;
};

}  // namespace tavlo
