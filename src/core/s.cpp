/*
 * Supplies the parts of a title's configuration that titles share: links, quick-chat phrases,
 * slider ranges and fallback choices. What differs by title comes from the rules and from virtual
 * methods that a title overrides. The rules and the settings are held by reference, so both must
 * outlive the object.
 */
#include "core/s.h"

#include "core/game_rules.h"
#include "core/user.h"
#include "platform/base/prefs.h"
#include "platform/base/settings.h"

namespace tavlo {

namespace {

constexpr int defaultTable = 9;

// In each of these, "{title}" stands for the title's name in lower case.
constexpr Setting shareHost{"links/share", "https://{title}.tavlo.example"};
constexpr Setting iosPage{"links/ios", "https://store.tavlo.example/ios/{title}"};
constexpr Setting androidPage{"links/android", "https://store.tavlo.example/android/{title}"};
constexpr Setting privacyPolicy{"links/privacy_policy", "https://tavlo.example/privacy"};
constexpr Setting termsOfUse{"links/terms_of_use", "https://tavlo.example/terms"};

// The title is filled in after the setting is read, so an address that replaces the fallback may
// use "{title}" too; one without it stays as it is.
QString Link(const Settings& settings, Setting link, ProjectSelector title) {
    return settings.Get(link).replace("{title}", title.productName().toLower());
}

}  // namespace

MatchListing MatchListing::ScoreAndHands(int maxScore, int handLimit) {
    // A limit of 0 stands for no limit, so it is not shown as a number.
    const QString hands = handLimit == 0 ? QStringLiteral("∞") : QString::number(handLimit);
    return {Text{"Score: %1\nHands: %2", "الاسكور: %1\nالايادي: %2"}.Arg(maxScore, hands)};
}

S::S(Project project, const GameRules& rules, const Settings& settings)
    : title(project), rules(rules), settings(settings) {}

// A slider that is not among the match settings falls back to the base class. For the others, the
// rules can ask for any other setting, which is read from the preference of the same name, so one
// slider's range may depend on another's position.
std::optional<std::pair<int, int>> S::SliderRange(const Prefs& prefs, const QString& slider) const {
    const PackedSetting* setting = FindSetting(rules.matchSettingNames(0), slider);
    if (!setting) return OptionRules::SliderRange(prefs, slider);
    return rules.OfferedRange(*setting, [&](const PackedSetting& other) { return prefs.GetInt(other.name); });
}

int S::GetDefaultTable() const { return defaultTable; }

Text S::Cheer() const { return {"Seeeeeeek!", "سييييك!"}; }

// New phrases belong at the end, since an insertion would shift the index of all that follow.
// Cheer() holds index 9 whatever text a title gives it.
std::vector<Text> S::phrases() const {
    return {
        {"Hi", "سلام"},
        {"How's it going?", "كيفكم"},
        {"Okay", "تمام"},
        {"Nope", "لالا"},
        {"G.O.A.T", "معلم"},
        {"Yeaah all dat", "ياخ وري"},
        {"Oh wow", "بل يا"},
        {"That's the stuff!", "دا الكلام"},
        {"Imma end this", "انا قااافل"},
        Cheer(),
        {"Booya!", "زوووط"},
        {"Hahahahahah", "هههخههخ"},
        {"Well played!", "لعبتك حلوه"},
        {"Thanks!", "مشكور"},
        {"Of course!", "كلك زوق"},
        {"Anytime!", "يديك العافية"},
        {"Sorry!", "بعتذر"},
        {"AFK..", "آسف للتأخير"},
        {"Hurry up!", "ألعب سريع"},
        {"No worries!", "ما مشكلة"},
        {"Thanks all!", "كنتم رائعين"},
        {"Good game!", "قيم جميل"},
        {"That was fun!", "أمتعتونا"},
        {"Next time!", "المرة الجاية"},
    };
}

QString S::roomsBaseLink() const { return Link(settings, shareHost, title) + "/r"; }

QString S::recordingsBaseLink() const { return Link(settings, shareHost, title) + "/h"; }

QString S::ios_link() const { return Link(settings, iosPage, title); }

QString S::android_link() const { return Link(settings, androidPage, title); }

QString S::privacy_policy_link() const { return Link(settings, privacyPolicy, title); }

QString S::terms_of_use_link() const { return Link(settings, termsOfUse, title); }

ProfileContext S::ProfileContextFor(int year, Instant now) const {
    // The defaults are asked for through virtual calls, so a title's own table, theme and cards
    // reach the profile.
    return {GetDefaultTheme(), GetDefaultTable(), GetDefaultCards(), rules.leaderboard_comp(), year, now};
}

Text RobotName(Seat seat) {
    static const PerSeat<Text> robotNames{
        {{{"Down", "تحت"}, {"Right", "يمين"}, {"Up", "فوق"}, {"Left", "يسار"}}},
    };
    // The name follows the seat's index: 0 is "Down", 2 is "Up". Seat::None() throws
    // std::out_of_range, because PerSeat checks its index.
    return robotNames[seat];
}

}  // namespace tavlo
