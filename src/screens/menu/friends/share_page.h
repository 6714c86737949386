#pragma once

#include <functional>

#include "core/user.h"
#include "platform/base/routine.h"
#include "screens/menu/friends/player_row.h"
#include "screens/menu/shell/menu_page.h"
#include "ui/lists/row_model.h"

namespace tavlo {

// "Share": the player picks the friends to whom something is sent. What is sent, and how, is the caller's.
class SharePage : public tavlo::MenuPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The menu owns its pages")
    Q_PROPERTY(tavlo::Rows* friends READ FriendRows CONSTANT)
    Q_PROPERTY(QString searchText MEMBER searchText NOTIFY changed)
    Q_PROPERTY(bool linkOffered MEMBER linkOffered NOTIFY changed)

public:
    explicit SharePage(MenuShell& shell);

    // Each friend can be picked once for each opening. Without `onLink` there is no link control.
    void Share(std::function<void(const User&)> onClick, std::function<void()> onLink = {});

    Q_INVOKABLE void ShareSearchOnChanged(const QString& text);
    Q_INVOKABLE void Pick(const QString& friendId);
    Q_INVOKABLE void ShareLink();

signals:
    void changed();

private:
    Rows* FriendRows() { return &friends; }

    void OfferLink(bool offered);
    void Refresh();
    void FollowFriendList(const User& me);

    std::function<void(const User&)> onPicked;
    std::function<void()> onLinkWanted;
    // A friend keeps their place from one opening to the next.
    std::vector<User> listed;
    QSet<QString> picked;
    QString searchText;
    bool linkOffered = false;
    RowModel<PlayerRow> friends{&PlayerRow::userId};
    Routines routines;
};

}  // namespace tavlo
