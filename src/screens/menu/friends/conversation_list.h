#pragma once

#include <QObject>

#include <vector>

#include "screens/shared/players/presence_status.h"

namespace tavlo {

struct MenuContext;

struct ConversationRow {
    Q_GADGET
    Q_PROPERTY(QString userId MEMBER userId)
    Q_PROPERTY(QString handle MEMBER handle)
    Q_PROPERTY(int avatar MEMBER avatar)
    Q_PROPERTY(bool crowned MEMBER crowned)
    Q_PROPERTY(tavlo::PresenceStatus presence MEMBER presence)
    Q_PROPERTY(tavlo::Text message MEMBER message)
    Q_PROPERTY(bool isRemark MEMBER isRemark)
    Q_PROPERTY(QString time MEMBER time)
    Q_PROPERTY(int unread MEMBER unread)

public:
    QString userId;
    // Markup.
    QString handle;
    int avatar = 0;
    bool crowned = false;
    PresenceStatus presence;
    Text message = {"No messages", "لا توجد رسائل"};
    // The message is the game's own, not the last one written.
    bool isRemark = true;
    QString time = {};
    int unread = 0;
};

// The player's friends, the latest conversation first. Those whose handle holds the search text go before the rest.
std::vector<ConversationRow> ListConversations(const User& me, const QString& search, const MenuContext& context);

}  // namespace tavlo
