#pragma once

#include <QObject>

#include "platform/base/random.h"
#include "platform/engine/node.h"

namespace tavlo {

class Clock;
class Stage;

// What the cards, tiles and hands of one table share. They find it through their QML engine, so they can be made only
// while it exists.
class Tabletop : public QObject {
    Q_OBJECT

public:
    Tabletop(Stage& stage, Clock& clock, Random& random);
    ~Tabletop() override;
    static Tabletop& Of(const QObject* item);

    Stage& stage;
    Clock& clock;
    // For looks only, and apart from the client's, so that how cards were laid out never changes a deal.
    Random scatter;
    // Hands take their cards without moving them. The queue sets it while the table is drawn afresh.
    bool immediate = false;
    // The card or tile that the player touched last.
    Node lastDragged;
};

// The pace of every move on the table: it eases in and out, from 0 to 1.
constexpr double EaseCurve(double progress) { return progress * progress * (3 - 2 * progress); }

}  // namespace tavlo
