#pragma once

#include "core/texts/text.h"
#include "core/tricks/trick.h"
#include "ui/lists/row_model.h"

namespace tavlo {

class SeatMap;
class TrickMatch;

struct PlayedCard {
    Q_GADGET
    Q_PROPERTY(int position MEMBER position)
    Q_PROPERTY(int suit MEMBER suit)
    Q_PROPERTY(QString rank MEMBER rank)
    Q_PROPERTY(bool red MEMBER red)

public:
    int position = 0;  // on screen, of the seat that played it
    int suit = 0;
    QString rank;
    bool red = false;
};

// What a trick table says beside its cards: the last trick, and how far the match is from its hand limit.
class TrickStatus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    // In playing order.
    Q_PROPERTY(tavlo::Rows* previous READ Previous CONSTANT)
    // Empty in a match without a hand limit.
    Q_PROPERTY(tavlo::Text hand MEMBER hand NOTIFY handChanged)
    Q_PROPERTY(Urgency urgency MEMBER urgency NOTIFY handChanged)

public:
    enum Urgency { Calm, Close, Last };
    Q_ENUM(Urgency)

    explicit TrickStatus(const SeatMap& seats) : seats(seats) {}

    Rows* Previous() { return &previous; }
    // Keeps what is shown unless the match holds a completed trick.
    void ShowPrevious(const TrickMatch& match);
    void HidePrevious() { previous.Clear(); }
    // `beyondLimit` names a hand that is played to break a tie.
    void ShowHand(const TrickMatch& match, const Text& beyondLimit);

signals:
    void handChanged();

private:
    const SeatMap& seats;
    RowModel<PlayedCard> previous{&PlayedCard::position};
    Text hand;
    Urgency urgency = Calm;
};

}  // namespace tavlo
