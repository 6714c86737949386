#pragma once

#include <QObject>

#include "screens/shared/players/presence_status.h"

namespace tavlo {

struct MenuContext;

// A player in one of the menu's lists, as a PlayerLine draws them.
struct PlayerRow {
    Q_GADGET
    Q_PROPERTY(QString userId MEMBER userId)
    Q_PROPERTY(QString handle MEMBER handle)
    Q_PROPERTY(int avatar MEMBER avatar)
    Q_PROPERTY(QString rank MEMBER rank)
    Q_PROPERTY(bool crowned MEMBER crowned)
    Q_PROPERTY(tavlo::PresenceStatus presence MEMBER presence)
    Q_PROPERTY(tavlo::Text note MEMBER note)
    Q_PROPERTY(bool selected MEMBER selected)

public:
    static PlayerRow Of(const User& user, const MenuContext& context);

    bool operator==(const PlayerRow&) const = default;

    QString userId;
    // Markup.
    QString handle;
    int avatar = 0;
    // Empty where the list shows none.
    QString rank = {};
    bool crowned = false;
    PresenceStatus presence = {};
    // These two mean what the list makes of them.
    Text note = {};
    bool selected = false;
};

}  // namespace tavlo
