#include "screens/menu/moderation/target_search.h"

#include "accounts/user_manager.h"
#include "core/account_state.h"
#include "core/banners.h"
#include "screens/menu/shell/menu_shell.h"

namespace tavlo {
namespace {

constexpr int mostResults = 20;
constexpr double hintScale = 0.8;

}  // namespace

void TargetSearch::Open(std::vector<UserPtr> listed) {
    excluded = std::move(listed);
    if (const UserPtr me = context.account.myAccount()) excluded.push_back(me);
    selection.clear();
    searched = false;
    ShowResults({});
    shell.navigation.NavigateTo("Search Panel");
}

void TargetSearch::Search(const QString& query) {
    if (query.isEmpty()) {
        return context.banners.ShowBanner({"Please enter a username to search", "الرجاء إدخال اسم مستخدم للبحث"},
                                          hintScale);
    }
    searched = true;
    ShowResults({});
    results.SetLoading();
    const auto answered = [this](const Error& error, const std::vector<UserPtr>& users) {
        ShowResults(users);
        if (error) results.SetFailed();
    };
    context.users.search.FindUsersFilterred(query, excluded, {this, answered}, mostResults);
}

void TargetSearch::Toggle(const QString& userId) {
    const UserPtr user = TakeResult(userId);
    if (!user) return;
    if (std::erase(selection, user) > 0) {
        found.push_back(user);
    } else {
        excluded.push_back(user);
        selection.push_back(user);
        found.insert(found.begin(), user);
    }
    ShowResults(found);
}

void TargetSearch::Discard(const QString& userId) {
    const UserPtr user = TakeResult(userId);
    if (!user) return;
    excluded.push_back(user);
    std::erase(selection, user);
    ShowResults(found);
}

void TargetSearch::AddList() {
    if (selection.empty())
        return context.banners.ShowBanner({"Please Select Player first", "الرجاء اختيار لاعب اولا"}, hintScale);
    shell.navigation.NavigateBack();
    emit Picked(selection);
}

UserPtr TargetSearch::TakeResult(const QString& userId) {
    const auto place = std::ranges::find(found, userId, &User::id);
    if (place == found.end()) return nullptr;
    const UserPtr user = *place;
    found.erase(place);
    return user;
}

void TargetSearch::ShowResults(std::vector<UserPtr> users) {
    found = std::move(users);
    std::vector<PlayerRow> rows;
    for (const UserPtr& user : found)
        rows.emplace_back(PlayerRow::Of(*user, context)).selected = std::ranges::count(selection, user) > 0;
    results.SetRows(std::move(rows));
    emit changed();
}

}  // namespace tavlo
