#include "screens/menu/home/online_page.h"

#include "core/account_state.h"
#include "core/banners.h"
#include "core/ids.h"
#include "platform/device/device.h"
#include "screens/menu/shell/menu_context.h"

namespace tavlo {
namespace {

std::optional<Text> Refusal(const AccountState& account, const QString& version) {
    if (account.banned()) return Text{"Account banned", "هذا الحساب محظور"};
    if (account.suspicious()) return Text{"Please review your account", "الرجاء مراجعة الحساب"};
    if (VersionToInt(version) < VersionToInt(account.remote().latestVersion()))
        return Text{"Update the app to play online", "الرجاء تحديث التطبيق للعب اونلاين"};
    return {};
}

}  // namespace

bool OnlinePage::Admit() {
    const auto refusal = Refusal(context.account, context.device.Facts().version);
    if (refusal) context.banners.ShowBanner(*refusal);
    return !refusal;
}

}  // namespace tavlo
