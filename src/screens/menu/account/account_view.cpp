/*
 * Holds the player's account and redraws when the account or the leaderboards change. Refresh
 * replaces the account first, then calls the subclass's UpdateAccountView, then emits changed for
 * QML.
 */
#include "screens/menu/account/account_view.h"

#include <algorithm>

#include "accounts/user_manager.h"
#include "core/account_state.h"
#include "core/ranks.h"
#include "screens/menu/shell/menu_context.h"

namespace tavlo {

void AccountView::Start() {
    connect(&context.account, &AccountState::AccountChanged, this, &AccountView::Refresh);
    connect(&context.users.leaderboards, &Leaderboards::Fetched, this, &AccountView::Refresh);
    Refresh();
}

void AccountView::Refresh() {
    me = context.account.myAccount();
    // The getters dereference me without a check, so it must not stay null.
    if (!me) me = std::make_shared<User>();
    UpdateAccountView();
    emit changed();
}

double AccountView::RankProgress(int stars) const {
    const double floor = GetRankStars(me->rank);
    const double next = GetNextRankStars(me->rank);
    // With bounds 100 and 200, 150 stars give 0.5. A next bound that is not higher gives 1 and
    // avoids dividing by zero.
    return next > floor ? std::clamp((stars - floor) / (next - floor), 0.0, 1.0) : 1.0;
}

QString AccountView::Rank() const { return GetRankFromStars(me->stars); }

}  // namespace tavlo
