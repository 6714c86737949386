#pragma once

#include <QObject>
#include <QVariantList>

#include "core/texts/text.h"

namespace tavlo {

// A tournament's card on "Tournaments".
struct TournamentRow {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString minRank MEMBER minRank)
    Q_PROPERTY(int maxPlayers MEMBER maxPlayers)
    Q_PROPERTY(QString coins MEMBER coins)
    Q_PROPERTY(QString stars MEMBER stars)
    Q_PROPERTY(QString medallion MEMBER medallion)
    Q_PROPERTY(int state MEMBER state)
    Q_PROPERTY(tavlo::Text stateText MEMBER stateText)
    Q_PROPERTY(double hue MEMBER hue)
    Q_PROPERTY(tavlo::Text buttonTitle MEMBER buttonTitle)
    Q_PROPERTY(tavlo::Text buttonSubtitle MEMBER buttonSubtitle)

public:
    bool operator==(const TournamentRow&) const = default;

    QString id;
    QString name;
    QString minRank;
    int maxPlayers = 0;
    // Empty for a reward that the tournament does not give.
    QString coins;
    QString stars;
    QString medallion;
    int state = 0;
    Text stateText;
    double hue = 0;  // Of the state's label, from 0 to 1.
    Text buttonTitle;
    Text buttonSubtitle;
};

// One seat of a table in the bracket.
struct BracketSeat {
    Q_GADGET
    Q_PROPERTY(tavlo::Text name MEMBER name)
    Q_PROPERTY(QString tone MEMBER tone)
    Q_PROPERTY(bool crowned MEMBER crowned)

public:
    bool operator==(const BracketSeat&) const = default;

    Text name;     // Plain text: a handle, "Robot" or "-".
    QString tone;  // The name of one of the theme's seat colours.
    bool crowned = false;
};

// One table of a round.
struct BracketTable {
    Q_GADGET
    Q_PROPERTY(int index MEMBER index)
    Q_PROPERTY(QVariantList seats MEMBER seats)
    Q_PROPERTY(QString score1 MEMBER score1)
    Q_PROPERTY(QString score2 MEMBER score2)
    Q_PROPERTY(tavlo::Text label MEMBER label)
    Q_PROPERTY(QString labelTone MEMBER labelTone)

public:
    bool operator==(const BracketTable&) const = default;

    int index = 0;
    QVariantList seats;  // BracketSeats.
    QString score1;
    QString score2;
    Text label;
    QString labelTone;  // The name of one of the theme's colours for a table's button.
};

// One round of the bracket: its header and its tables.
struct BracketRound {
    Q_GADGET
    Q_PROPERTY(tavlo::Text title MEMBER title)
    Q_PROPERTY(QString time MEMBER time)
    Q_PROPERTY(bool current MEMBER current)
    Q_PROPERTY(int spacing MEMBER spacing)
    Q_PROPERTY(QVariantList tables MEMBER tables)

public:
    bool operator==(const BracketRound&) const = default;

    Text title;
    QString time;
    bool current = false;
    int spacing = 0;      // Between table cards, so that each sits beside the two that feed it.
    QVariantList tables;  // BracketTables.
};

}  // namespace tavlo
