#include "screens/menu/moderation/target_file.h"

#include <QLocale>

#include "core/account_state.h"
#include "platform/device/device.h"
#include "rooms/room_controller.h"
#include "screens/menu/shell/menu_context.h"
#include "ui/text/figures.h"

namespace tavlo {
namespace {

bool IsBanned(const User& user, const MenuContext& context) {
    return user.bannedUntil > context.rooms.time.GetServerTime();
}

Text Lines(std::initializer_list<Text> lines) {
    QStringList english, arabic;
    for (const Text& line : lines) {
        english << line.english;
        arabic << line.In(Language::Arabic);
    }
    return {english.join('\n'), arabic.join('\n')};
}

Text Stamp(Instant time, const QLocale& locale, const QString& format) {
    const QString text = locale.toString(ToDateTime(time).toLocalTime(), format);
    return Figure(text);
}

Text BanLines(const User& user) {
    const auto stamp = [](Instant time) { return Stamp(time, QLocale::c(), "dd/MM/yyyy HH:mm"); };
    return Lines({Text{"Banned by \n%1", " مٌوقف من قبل \n%1"}.Arg(user.bannedBy),
                  {user.bannedReason},
                  Text{"from %1", "من %1"}.Arg(stamp(user.bannedFrom)),
                  Text{"until %1", "حتى %1"}.Arg(stamp(user.bannedUntil))});
}

Text GeneralLines(const User& user, const MenuContext& context) {
    const QLocale locale(context.device.Facts().culture);
    const auto stamp = [&](Instant time) { return Stamp(time, locale, locale.dateTimeFormat(QLocale::ShortFormat)); };
    return Lines({user.email.isEmpty() ? Text{"No Email", "لا يوجد إيميل"} : Text{user.email},
                  Text{"Created At: \n%1", "أنشئ في: \n%1"}.Arg(stamp(user.createdAt)),
                  Text{"Version: %1", "الإصدار: %1"}.Arg(user.gameVersion),
                  Text{"Last Seen: %1", "أخر ظهور: %1"}.Arg(stamp(context.account.LastSeen(user)))});
}

Text CommunityLines(const User& user) {
    return Lines({Text{"Friends: %1", "الأصدقاء: %1"}.Arg(std::ssize(user.friends)),
                  Text{"Blocked: %1", "المحظورين: %1"}.Arg(std::ssize(user.blockedPlayers)),
                  Text{"blocked By: %1", "الحاظرين: %1"}.Arg(user.blockedBy.size()),
                  Text{"Reports: %1", "البلاغات: %1"}.Arg(std::ssize(user.reports))});
}

Text StatisticsLines(const User& user) {
    return Lines({Text{"Played: %1", "لعب: %1"}.Arg(user.totalMatches), Text{"Wins: %1", "فاز: %1"}.Arg(user.wins),
                  Text{"Lose: %1", "خسر: %1"}.Arg(user.loses), Text{"Leave: %1", "غادر: %1"}.Arg(user.runs),
                  Text{"Achivements: %1", "انجازات: %1"}.Arg(user.achievements.size()),
                  Text{"Medals: %1", "ميداليات: %1"}.Arg(user.trophyCount)});
}

}  // namespace

TargetSummary TargetSummary::Of(const User& user, const MenuContext& context) {
    return {PlayerRow::Of(user, context), user.stars, user.coins, static_cast<int>(user.warnings.size()),
            IsBanned(user, context)};
}

std::vector<FileSection> FileOf(const User& user, const MenuContext& context) {
    std::vector<FileSection> file;
    if (IsBanned(user, context)) file.push_back({"Ban file", "admin_ban_file", BanLines(user)});
    file.push_back({"General file", "admin_general_file", GeneralLines(user, context)});
    file.push_back({"community file", "admin_community_file", CommunityLines(user)});
    file.push_back({"statistics file", "admin_statistics_file", StatisticsLines(user)});
    return file;
}

}  // namespace tavlo
