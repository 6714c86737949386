#include "screens/menu/moderation/admin_page.h"

#include "core/banners.h"
#include "screens/menu/shell/menu_shell.h"

namespace tavlo {

AdminPage::AdminPage(MenuShell& shell) : MenuPage(shell, "AdminControls", "AdminPanel.qml") {
    connect(&search, &TargetSearch::Picked, this, &AdminPage::Append);
    connect(&profile, &TargetProfilePage::changed, this, &AdminPage::Refresh);
    connect(this, &AdminPage::singleChanged, this, &AdminPage::Refresh);
}

void AdminPage::Open(const UserPtr& user) {
    Append({user});
    Select(user->id);
    shell.navigation.NavigateTo("AdminControls");
}

void AdminPage::Select(const QString& userId) {
    const auto user = std::ranges::find(AdminTargetUsers, userId, &User::id);
    if (user != AdminTargetUsers.end()) profile.GetTargetProfile(**user);
}

void AdminPage::Remove(const QString& userId) {
    if (userId == profile.Target().id)
        return context.banners.ShowBanner({"Can't remove selected user", "لا يمكنك حذف اللاعب المختار"});
    std::erase_if(AdminTargetUsers, [&](const UserPtr& user) { return user->id == userId; });
    Refresh();
}

void AdminPage::ClearList() {
    std::erase_if(AdminTargetUsers, [this](const UserPtr& user) { return *user != profile.Target(); });
    Refresh();
}

void AdminPage::Append(const std::vector<UserPtr>& more) {
    for (const UserPtr& user : more) {
        if (std::ranges::count(AdminTargetUsers, user->id, &User::id) == 0) AdminTargetUsers.push_back(user);
    }
    Refresh();
}

void AdminPage::Refresh() {
    std::vector<PlayerRow> rows;
    for (const UserPtr& user : AdminTargetUsers)
        rows.emplace_back(PlayerRow::Of(*user, context)).selected = !single || *user == profile.Target();
    users.SetRows(std::move(rows));
}

}  // namespace tavlo
