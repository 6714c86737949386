/*
 * Works out what has to be written to the player's document at the start, without writing it.
 * AccountSyncUpdate compares stored fields with the device, the sign-in and the trophy count, and
 * puts those that differ in a map. OwnedItems adds purchases found in the preferences and the
 * default items that the document lacks. StartUp hands the map to the account writer.
 */
#include "screens/menu/start/account_sync.h"

#include "accounts/user_manager.h"
#include "core/s.h"
#include "core/user.h"
#include "platform/base/prefs.h"
#include "platform/cloud/auth.h"
#include "platform/device/device.h"
#include "screens/menu/shell/menu_context.h"

namespace tavlo {
namespace {

constexpr std::array defaultItems{"thmred_flames", "thmgarden",     "thmgrey",     "tabcaz",
                                  "tablgwood",     "cards_classic", "cards_simple"};

// Older versions kept what was bought of these in the preferences.
constexpr std::array carriedOver{MartCategory::Theme, MartCategory::Table, MartCategory::Avatar, MartCategory::Emoji};

// The preference under which the oldest versions kept an item; empty when they did not have it.
QString OldKey(MartCategory category, QString code) {
    // A table that is missing here gets an empty key from value(), and OwnedItems then skips it.
    static const QHash<QString, QString> tableDict{
        {"tabcon", "confy"},      {"tabcaz", "green"},           {"tablgwood", "garden_wood"},
        {"tabgar", "light_wood"}, {"tablrwood", "layered_wood"}, {"tabdwd", "dark_wood"},
        {"tabblk", "black"},      {"tabhalo", "halo"},           {"tabelrug", "rug"}};
    switch (category) {
        // The code is taken by value because remove() edits it in place: "thmgrey" becomes "grey".
        case MartCategory::Theme: return code.remove("thm");
        case MartCategory::Table: return tableDict.value(code);
        case MartCategory::Avatar: return code.contains("_color") ? code.remove("avr").remove("_color") : QString();
        case MartCategory::Emoji: return "emo_" + code.remove("emos");
        default: return {};
    }
}

ValueList OwnedItems(const MenuContext& context, const User& me) {
    ValueList owned;
    const auto carryOver = [&](const auto& keyOf) {
        for (const MartCategory category : carriedOver) {
            for (const Mart& item : context.s.GetMarketPlaceItems(category)) {
                const QString key = keyOf(category, item.GetCodeName());
                if (!key.isEmpty() && context.prefs.GetInt(key) == 1) owned.push_back(item.GetCodeName());
            }
        }
    };
    // Today's code names are tried as preference keys only while the document lists no purchases;
    // the old keys are tried each time.
    if (me.purchases.isEmpty()) carryOver([](MartCategory, const QString& code) { return code; });
    carryOver(OldKey);
    for (const char* code : defaultItems) {
        if (!me.purchases.contains(code)) owned.push_back(code);
    }
    return owned;
}

}  // namespace

ValueMap AccountSyncUpdate(const MenuContext& context, const User& me) {
    const auto& signedIn = context.users.context.auth.CurrentUser();
    // Without a sign-in there is no email or id to compare with, so nothing is updated.
    if (!signedIn) return {};

    ValueMap update;
    const auto sync = [&](const char* field, const auto& stored, const auto& actual) {
        if (stored != actual) update[field] = actual;
    };
    const DeviceFacts& device = context.device.Facts();
    sync("gameVersion", me.gameVersion, device.version);
    sync("deviceId", me.deviceId, device.id);
    sync("deviceModel", me.deviceModel, device.model);
    sync("email", me.email, signedIn->email);
    sync("userId", me.id, signedIn->id);
    sync("trophyCount", me.trophyCount, context.users.achievements.TrophyCount());
    // Filled in only while unset, so a creation date once stored is never replaced by a later
    // sign-in's.
    if (me.createdAt == neverTime) update["createdAt"] = signedIn->createdAt;
    // The list can repeat an item and leaves out purchases that the document already has, so it is
    // sent as a union and not as the new value of the field.
    if (ValueList owned = OwnedItems(context, me); !owned.empty())
        update["purchases"] = Value::ArrayUnion(std::move(owned));
    return update;
}

}  // namespace tavlo
