/*
 * Claims a handle for the player in steps: a look at the names already refused, then a search,
 * then the write to the account. Request starts the chain, and Refuse and Undecided show a banner
 * and give the outcome for the paths that fail. Names found taken are remembered in lower case.
 */
#include "screens/menu/account/handles.h"

#include "accounts/user_manager.h"
#include "core/account_state.h"
#include "core/banners.h"
#include "screens/menu/shell/menu_context.h"

namespace tavlo {

void Handles::Request(Claim claim, std::function<void(Outcome)> answer) {
    claim.handle = claim.handle.trimmed();
    if (KnownTaken(claim.handle)) return answer(Refuse(claim));

    const auto checked = [this, claim, answer](const Error& error, bool available) {
        // The account may be gone by the time the search answers, and Grant dereferences it.
        if (error || !context.account.myAccount()) return answer(Undecided());
        if (!available) return answer(Refuse(claim));
        Grant(claim, answer);
    };
    context.users.search.CheckHandleAvailable(claim.handle, {this, checked});
}

Handles::Outcome Handles::Refuse(const Claim& claim) {
    unavailableUsernames.insert(claim.handle.toLower());
    context.banners.ShowBanner(claim.whenTaken);
    return Outcome::Taken;
}

Handles::Outcome Handles::Undecided() {
    context.banners.ShowBanner({"Please check your network connection", "الرجاء التاكد من اتصال الشبكة"});
    return Outcome::Unknown;
}

// The server keeps out a handle that only looks like one that is held, which the search cannot tell.
void Handles::Grant(const Claim& claim, const std::function<void(Outcome)>& answer) {
    ValueMap fields = claim.fields;
    fields["handle"] = claim.handle;
    fields["handleLower"] = claim.handle.toLower();
    fields["username"] = claim.handle;
    // Read before the write is sent, while the account still has its former handle.
    fields["oldUsername"] = context.account.myAccount()->handle;
    const auto written = [this, claim, answer](const Error& error) {
        if (!error) return answer(Outcome::Granted);
        // Denied counts as taken although the search found the name free; other errors leave the
        // question open.
        answer(error.code == ErrorCode::Denied ? Refuse(claim) : Undecided());
    };
    context.users.writer.UpdateMyAccount(std::move(fields), {this, written});
}

}  // namespace tavlo
