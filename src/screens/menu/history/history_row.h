#pragma once

#include <QObject>
#include <QVariantList>

#include "core/texts/text.h"

namespace tavlo {

// One seat of a stored match, as its row shows it.
struct HistorySeat {
    Q_GADGET
    Q_PROPERTY(tavlo::Text name MEMBER name)
    Q_PROPERTY(QString tone MEMBER tone)

public:
    bool operator==(const HistorySeat&) const = default;

    // Plain text: a handle, or "Empty".
    Text name;
    // The name of one of the theme's seat colours.
    QString tone;
};

// A stored match in the list of "Recordings".
struct HistoryRow {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString date MEMBER date)
    Q_PROPERTY(QVariantList seats MEMBER seats)
    Q_PROPERTY(tavlo::Text subtitle MEMBER subtitle)
    Q_PROPERTY(int score MEMBER score)
    Q_PROPERTY(int mode MEMBER mode)
    Q_PROPERTY(bool shareable MEMBER shareable)
    Q_PROPERTY(bool added MEMBER added)

public:
    bool operator==(const HistoryRow&) const = default;

    QString id;
    // Empty for a match without a name.
    QString title;
    QString date;
    // HistorySeats, of the seats that the game mode uses.
    QVariantList seats;
    Text subtitle;
    // Of a title whose rows show them; -1 otherwise.
    int score = -1;
    int mode = -1;
    // Old recordings are neither shared nor kept as favourites.
    bool shareable = true;
    bool added = false;
};

}  // namespace tavlo
