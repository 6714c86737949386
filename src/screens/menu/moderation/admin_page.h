#pragma once

#include "screens/menu/moderation/target_profile_page.h"
#include "screens/menu/moderation/target_search.h"

namespace tavlo {

// "AdminControls": an administrator's list of players, one of whom is the target. It only reads, and the menu has no
// button for it.
class AdminPage : public tavlo::MenuPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The menu owns its pages")
    Q_PROPERTY(tavlo::Rows* users READ Users CONSTANT)
    Q_PROPERTY(tavlo::TargetProfilePage* profile READ Profile CONSTANT)
    // Whether the target alone is meant, or the whole list.
    Q_PROPERTY(bool single MEMBER single NOTIFY singleChanged)

public:
    explicit AdminPage(MenuShell& shell);

    // With that player as the target.
    void Open(const UserPtr& user);

    Q_INVOKABLE void Select(const QString& userId);
    Q_INVOKABLE void Remove(const QString& userId);
    // All but the target.
    Q_INVOKABLE void ClearList();
    Q_INVOKABLE void AddUsers() { search.Open(AdminTargetUsers); }

signals:
    void singleChanged();

private:
    Rows* Users() { return &users; }
    TargetProfilePage* Profile() { return &profile; }

    void Append(const std::vector<UserPtr>& more);
    void Refresh();

    TargetProfilePage profile{shell};
    TargetSearch search{shell};
    std::vector<UserPtr> AdminTargetUsers;
    bool single = true;
    RowModel<PlayerRow> users{&PlayerRow::userId};
};

}  // namespace tavlo
