#include "core/room_settings.h"
#include "games/titles/titles.h"
#include "server/service/rig.h"

namespace tavlo::server {
namespace {

using namespace wire;

// What each title's pages offer for one setting, as the game's own screens show it, and values just beside them.
struct Offer {
    Project title;
    const char* setting;
    std::vector<int> offered;
    std::vector<int> refused;
};

std::vector<int> Span(int from, int to, std::vector<int> more = {}) {
    for (int value = from; value <= to; ++value) more.push_back(value);
    return more;
}

const std::vector<Offer>& MatchOffers() {
    static const std::vector<Offer> offers{
        {Project::Whist, "score_limit", Span(0, 8), {}},
        // 0, the default, means no limit, as the slider's top does.
        {Project::Whist, "hand_limit", Span(0, 26), {27}},
        {Project::Whist, "time", Span(5, 30), {0, 1, 2, 4, 31, 120}},
        {Project::Hearts, "time", Span(5, 20), {2, 4, 21, 30}},
        {Project::Dominoes, "playerCount", Span(0, 2), {}},
        {Project::Dominoes, "score_limit", Span(0, 1), {}},
        {Project::Dominoes, "blank_score", Span(0, 1), {}},
        {Project::Dominoes, "time", Span(5, 30), {1, 4, 31, 60}},
        {Project::Dominoes, "hand_limit", Span(1, 26), {0}},
        // The fifties system's minimum meld is its own, above the slider.
        {Project::Zamrok, "scoringSystem", Span(0, 2), {3}},
        {Project::Zamrok, "min_meld", Span(30, 120, {150}), {0, 29, 121, 149}},
        {Project::Zamrok, "jokers", Span(0, 2), {3}},
        {Project::Zamrok, "card_sets", Span(1, 4), {0, 5}},
        {Project::Zamrok, "penalties", Span(0, 1), {}},
        {Project::Zamrok, "fixed_meld", Span(0, 1), {}},
        {Project::Zamrok, "playerCount", Span(0, 3), {4, 5}},
        {Project::Zamrok, "elimination", Span(0, 3), {4, 5}},
        {Project::Zamrok, "time", Span(5, 30), {1, 2, 4, 31}},
        // Carried in "g" and read by no game, and no page has a control for them.
        {Project::Zamrok, "random_seats", {0}, {1}},
        {Project::Zamrok, "quick_hand", {0}, {1}},
    };
    return offers;
}

// The room settings, which every title offers alike but for its quick hands' modes.
const std::vector<Offer>& RoomOffers() {
    static const std::vector<Offer> offers{
        {Project::Zamrok, "min_rank", Span(0, 7), {}},    {Project::Zamrok, "seatingPermissions", Span(0, 2), {3}},
        {Project::Zamrok, "text_chat", Span(0, 2), {3}},  {Project::Zamrok, "quick_hand_mode", Span(0, 2), {3, 7}},
        {Project::Whist, "quick_hand_mode", {0}, {1, 2}}, {Project::Hearts, "quick_hand_mode", {0}, {1}},
        {Project::Dominoes, "quick_hand_mode", {0}, {1}},
    };
    return offers;
}

// Packs the table's defaults with one setting changed. A value above the setting's width is cut to it, as "g" holds it.
Value PackedWith(const SettingTable& table, const QString& name, int value) {
    return PackSettings(table, [&](const PackedSetting& setting) {
        return setting.name == name ? std::min(value, setting.maximum) : setting.defaultValue;
    });
}

class OfferedSettings : public testing::TestWithParam<bool> {};

// Every value that a page offers makes a room; each beside them is refused, and the refusal names its setting.
TEST_P(OfferedSettings, MakeRoomsAndNoOthersDo) {
    const bool room = GetParam();
    for (const Offer& offer : room ? RoomOffers() : MatchOffers()) {
        Rig rig(offer.title);
        RawClient& host = rig.Player();
        host.Do(SetTree{"s/" + host.id, roomId});
        const GameRules& rules = RulesOf(offer.title);
        const SettingTable& table = room ? roomSettingNames() : rules.matchSettingNames(0);
        const auto create = [&](int value, int at) {
            const QString id = QString("Offer%1").arg(at, 5, 10, QChar('0'));
            const ValueMap settings{{room ? "h" : "g", PackedWith(table, offer.setting, value)}};
            return host.Ask(UpdateTree{"r10/" + id, With(NewRoom(host.id, offer.title), settings)});
        };
        int at = 0;
        for (const int value : offer.offered) {
            EXPECT_EQ(create(value, ++at).error.code, ErrorCode::None) << offer.setting << " " << value;
        }
        for (const int value : offer.refused) {
            if (value > FindSetting(table, QString(offer.setting))->maximum) continue;
            const Error refused = create(value, ++at).error;
            EXPECT_EQ(refused.code, ErrorCode::Denied) << offer.setting << " " << value;
            EXPECT_TRUE(refused.message.contains(offer.setting)) << refused.message.toStdString();
        }
    }
}

// The page packs a Zamrok table of four seats with two card sets at the least, since one set cannot deal four hands:
// a room that held fewer could not be read by any player who came.
TEST(OfferedCombinations, AreThoseThatThePagePacks) {
    struct Case {
        int playerCount;
        int cardSets;
        bool offered;
    };
    for (const auto [playerCount, cardSets, offered] :
         {Case{1, 1, true}, Case{2, 1, false}, Case{3, 1, false}, Case{2, 2, true}, Case{3, 4, true}}) {
        Rig rig(Project::Zamrok);
        RawClient& host = rig.Player();
        host.Do(SetTree{"s/" + host.id, roomId});
        const Value g = PackSettings(RulesOf(Project::Zamrok).matchSettingNames(0), [&](const PackedSetting& setting) {
            if (setting.name == "playerCount") return playerCount;
            return setting.name == "card_sets" ? cardSets : setting.defaultValue;
        });
        const Error error = host.Ask(UpdateTree{roomPath, With(NewRoom(host.id), {{"g", g}})}).error;
        EXPECT_EQ(error.code, offered ? ErrorCode::None : ErrorCode::Denied) << playerCount << " " << cardSets;
        EXPECT_EQ(error.message.contains("card_sets"), !offered) << error.message.toStdString();
    }
}

// What each slider of a host page spans, with the other settings as chosen, is what the table is packed with: no value
// that it shows is raised on the way, and the server takes each.
TEST(OfferedRanges, HoldOnlyWhatTheTableGets) {
    for (const Project title : {Project::Zamrok, Project::Whist, Project::Hearts, Project::Dominoes}) {
        const GameRules& rules = RulesOf(title);
        const SettingTable& table = rules.matchSettingNames(0);
        const PackedSetting* seats = FindSetting(table, u"playerCount");
        const auto [fewest, most] = seats ? rules.OfferedRange(*seats, DefaultOf) : std::pair{0, 0};
        for (int playerCount = fewest; playerCount <= most; ++playerCount) {
            for (const PackedSetting& setting : table) {
                SettingSource chosen = [&](const PackedSetting& each) {
                    return each.name == u"playerCount" ? playerCount : each.defaultValue;
                };
                const auto [lowest, highest] = rules.OfferedRange(setting, chosen);
                for (int value = lowest; value <= highest; ++value) {
                    const SettingSource with = [&](const PackedSetting& each) {
                        return each.name == setting.name ? value : chosen(each);
                    };
                    const auto packed = UnpackSettings(table, rules.PackMatchSettings(0, with));
                    const int at = static_cast<int>(&setting - table.data());
                    EXPECT_EQ(packed[at], value) << ProjectSelector(title).projectName().toStdString() << " "
                                                 << setting.name.toStdString() << " at seats " << playerCount;
                    EXPECT_TRUE(rules.OffersMatchSetting(setting.name, value)) << setting.name.toStdString();
                }
            }
        }
    }
    const GameRules& zamrok = RulesOf(Project::Zamrok);
    const PackedSetting& cardSets = *FindSetting(zamrok.matchSettingNames(0), u"card_sets");
    const auto seated = [](int playerCount) {
        return [=](const PackedSetting& each) { return each.name == u"playerCount" ? playerCount : each.defaultValue; };
    };
    EXPECT_EQ(zamrok.OfferedRange(cardSets, seated(1)), std::pair(1, 4)) << "three players";
    EXPECT_EQ(zamrok.OfferedRange(cardSets, seated(2)), std::pair(2, 4)) << "four players";
    EXPECT_EQ(zamrok.OfferedRange(cardSets, seated(3)), std::pair(2, 4)) << "two teams";
}

INSTANTIATE_TEST_SUITE_P(Server, OfferedSettings, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Room" : "Match"; });

}  // namespace
}  // namespace tavlo::server
