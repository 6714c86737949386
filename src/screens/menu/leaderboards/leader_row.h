#pragma once

#include <QObject>

namespace tavlo {

// One player on a board, or the player's own row beneath it.
struct LeaderRow {
    Q_GADGET
    Q_PROPERTY(QString userId MEMBER userId)
    Q_PROPERTY(int position MEMBER position)
    Q_PROPERTY(QString place MEMBER place)
    Q_PROPERTY(int medal MEMBER medal)
    Q_PROPERTY(bool own MEMBER own)
    Q_PROPERTY(QString rank MEMBER rank)
    Q_PROPERTY(int avatar MEMBER avatar)
    Q_PROPERTY(QString handle MEMBER handle)
    Q_PROPERTY(QString score MEMBER score)
    Q_PROPERTY(QString scoreSprite MEMBER scoreSprite)
    Q_PROPERTY(bool crowned MEMBER crowned)

public:
    bool operator==(const LeaderRow&) const = default;

    QString userId;
    int position = -1;  // From 0; -1 for a player who is not listed.
    // "-", "" beside a medal, else the place from 1.
    QString place;
    int medal = 0;  // 1 to 3 for the first three places.
    bool own = false;
    QString rank;
    int avatar = 0;
    QString handle;  // Markup.
    QString score;
    QString scoreSprite;
    bool crowned = false;  // The own row, among the first ten.
};

}  // namespace tavlo
