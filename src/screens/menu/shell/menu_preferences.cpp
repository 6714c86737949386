/*
 * Brings the stored preferences up to date by running each migration whose flag is still 0, from
 * the oldest to the newest. On a first start it also writes a room name and a language before the
 * migrations run.
 */
#include "screens/menu/shell/menu_preferences.h"

#include "core/constants.h"
#include "core/s.h"
#include "platform/base/prefs.h"
#include "platform/base/random.h"
#include "platform/device/device.h"
#include "rooms/room.h"
#include "screens/menu/shell/menu_context.h"

namespace tavlo {
namespace {

struct Migration {
    const char* flag;
    // Order matters where keys repeat. A fresh installation gets music 50 from "8.0" and then 0
    // from "9.0.0", and time goes from 60 to 15, so the last writer decides.
    std::vector<std::pair<const char*, int>> writes;
};

// Oldest first. Those without writes are the games' own, which read the flag before it is raised.
const Migration migrations[] = {
    {"8.0", {{"music", 50}, {"sound", 50}, {"rate_reminder", rate_reminders - 3}, {"has_rated", 0}}},
    {"9.0.0", {{"music", 0}}},
    {"10.0.0",
     {{"spectators", 1},
      {"emoji", 1},
      {"private", 0},
      {"text_chat", 1},
      {"voice_chat", 1},
      {"random_seats", 0},
      {"time", 60}}},
    {"10.0.1", {{"time", 60}}},
    {"10.0.2", {{"graphics", 1}}},
    {"10.0.5", {{"seatingPermissions", 2}}},
    {"11.0.0", {}},
    {"11.1.0", {{"time", 15}}},
    {"11.3.4", {}},
    {"11.4.0", {}},
};

constexpr int firstRoomNumber = 100;
constexpr int roomNumberLimit = 999;
// Older versions offered more thresholds.
constexpr int highestElimination = 3;

void WriteFirstStart(const MenuContext& context) {
    const Language language =
        context.device.Facts().culture.name().contains("ar") ? Language::Arabic : Language::English;
    context.prefs.SetInt("FirstStart", 1);
    context.prefs.SetString("room", StockRoomName(context.random.Range(firstRoomNumber, roomNumberLimit)));
    context.prefs.SetInt("language", static_cast<int>(language));
}

}  // namespace

void MigratePreferences(const MenuContext& context) {
    Prefs& prefs = context.prefs;
    context.s.SetPrefs(prefs);
    if (prefs.GetInt("FirstStart") == 0) WriteFirstStart(context);
    for (const auto& [flag, writes] : migrations) {
        // A raised flag skips the whole row, so values the player has changed since are kept. New
        // defaults therefore need a new row rather than an edit to an old one.
        if (prefs.GetInt(flag) != 0) continue;
        prefs.SetInt(flag, 1);
        for (const auto& [key, value] : writes) prefs.SetInt(key, value);
    }
    // Runs on every call, outside the flags: a stored 5 becomes 3, while lower values stay.
    if (prefs.GetInt("elimination") > highestElimination) prefs.SetInt("elimination", highestElimination);
}

}  // namespace tavlo
