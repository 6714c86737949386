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
        if (error || !context.account.myAccount()) {
            context.banners.ShowBanner({"Please check your network connection", "الرجاء التاكد من اتصال الشبكة"});
            return answer(Outcome::Unknown);
        }
        answer(available ? Grant(claim) : Refuse(claim));
    };
    context.users.search.CheckHandleAvailable(claim.handle, {this, checked});
}

Handles::Outcome Handles::Refuse(const Claim& claim) {
    unavailableUsernames.insert(claim.handle.toLower());
    context.banners.ShowBanner(claim.whenTaken);
    return Outcome::Taken;
}

Handles::Outcome Handles::Grant(const Claim& claim) {
    ValueMap fields = claim.fields;
    fields["handle"] = claim.handle;
    fields["handleLower"] = claim.handle.toLower();
    fields["username"] = claim.handle;
    fields["oldUsername"] = context.account.myAccount()->handle;
    context.users.writer.UpdateMyAccount(std::move(fields));
    return Outcome::Granted;
}

}  // namespace tavlo
