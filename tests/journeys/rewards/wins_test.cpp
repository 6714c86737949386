/*
 * Plays whole matches in four titles and checks what a first win brings: its achievement, one
 * pop-up, its coins and a step towards the next achievement. Each title is one row of parameters
 * with the match settings, the guests' seats and the expected achievement names. A test seats its
 * players, then attaches a recorder to their achievements before any match starts, because a
 * recorder hears only the signals sent after it connects. Once the end panel is up, the rules say
 * who won, and the recorder is compared with the account and with the achievements page.
 */
#include "core/game_rules.h"
#include "journeys/table_screen/screen_steps.h"

namespace tavlo {
namespace {

// A title, with a short match of it, and the achievements of a first win.
struct Title {
    Project project;
    // Preferences by name, written before the player joins, so that the offline and the online
    // match both follow them.
    std::map<QString, int> settings;
    // The humans' seats besides the host's: enough that one of them wins.
    std::vector<Seat> guests;
    // Won against the easy robots, and at rank D; then the next of each, which the page counts towards.
    QString offlineWin, offlineNext;
    QString onlineWin, onlineNext;
};

// Found by gtest through the namespace of Title, so that a failure names the title instead of
// dumping the bytes of the struct.
void PrintTo(const Title& title, std::ostream* out) {
    *out << ProjectSelector(title.project).productName().toStdString();
}

template <typename Item>
bool Contains(const std::vector<Item>& items, const Item& item) {
    return std::ranges::find(items, item) != items.end();
}

// What a player's game grants and shows, in order.
class Trophies {
public:
    // The lambdas keep this object's address, while the connections last as long as the database.
    // A recorder must therefore stay where it was built and outlive the last signal.
    explicit Trophies(Player& player) : achievements(player.Game().users.achievements) {
        QObject::connect(&achievements, &AchievementsDatabase::Queued, &achievements,
                         [this](const QString& codedName) { granted << codedName; });
        QObject::connect(&achievements, &AchievementsDatabase::TrophyDue, &achievements,
                         [this](const Text& description) { shown << description.english; });
    }

    // The coins that they pay.
    int Coins() const {
        int coins = 0;
        // An achievement's reward is held in its stars field, yet it is paid in coins. A name
        // granted twice is added twice.
        for (const QString& codedName : granted) coins += Find(codedName).stars;
        return coins;
    }
    QString Description(const QString& codedName) const { return Find(codedName).desc; }

    const Achievement& Find(const QString& codedName) const {
        const auto& all = achievements.GetAchivements();
        // Needs a name that the database lists, since the search result is dereferenced directly.
        return *std::ranges::find(all, codedName, &Achievement::codedName);
    }

    AchievementsDatabase& achievements;
    QStringList granted;
    QStringList shown;
};

class EachTitle : public testing::TestWithParam<Title> {
protected:
    static constexpr int startingCoins = 100;

    Player& Sit(const QString& handle) {
        PlayerSetup setup{.handle = handle, .account = {{"coins", startingCoins}, {"stars", 0}}};
        // Set before the title's settings, so that a title which names "diff" itself would win.
        setup.prefs["diff"] = 0;
        for (const auto& [name, value] : GetParam().settings) setup.prefs[name] = value;
        return JoinOnline(world, setup);
    }
    static bool Won(Player& player) {
        const TableState& state = StateOf(player);
        // Reads the match from the table's state, so it has to be asked before the player quits to
        // the menu.
        return player.Game().rooms.context.rules.HasWon(player.Game().rooms.seats.PlayedSeat(), *state.match);
    }
    static int Coins(Player& player) { return player.Game().account.myAccount()->coins; }

    // The one pop-up of a first win shows, and is paid, once.
    void ExpectTheWinPaidOnce(Player& player, const Trophies& trophies, const QString& win) {
        // Leaves time for pop-ups that come one after another: 10 for a single grant, 20 for
        // three. With no grant at all it still waits 10.
        world.time.Wait(5 * std::max<qsizetype>(trophies.granted.size(), 1) + 5);
        EXPECT_EQ(trophies.granted.count(win), 1) << trophies.granted.join(' ').toStdString();
        EXPECT_EQ(trophies.shown.count(trophies.Description(win)), 1);
        // Other achievements may come with the win. Each needs a pop-up of its own, and the coins
        // below are the sum of them all.
        EXPECT_EQ(trophies.shown.size(), trophies.granted.size());
        EXPECT_EQ(Coins(player), startingCoins + trophies.Coins());
        EXPECT_TRUE(player.Game().account.myAccount()->achievements.contains(win));
    }

    // Back in the menu, "Achievements" counts the win towards the next of its kind.
    void ExpectProgress(Player& player, const QString& next, const QString& progress) {
        // Starts from the end panel, so the match must be over and the panel still open.
        player.Tap("End/quit");
        player.WaitForScene("MainMenu");
        world.time.Wait(3);
        // The promotion panel may or may not come up. The wait before gives it time to, as it has
        // to be closed before the menu is tapped.
        if (player.Sees("Promotion/ok")) player.Tap("Promotion/ok");
        player.Tap("Main/Achievements");
        const QString row = "Achievements/achievements/" + next;
        player.ScrollTo("Achievements/achievements", row + "/progress");
        EXPECT_EQ(player.Text(row + "/progress"), progress);
    }

    // The parameter can be read this early because gtest sets it before it constructs the fixture.
    World world{GetParam().project};
};

TEST_P(EachTitle, AWinAgainstTheRobotsBringsOnePopUpAndItsCoins) {
    Player& sam = Sit("Sam");
    Trophies trophies(sam);
    sam.Tap("Main/Single");
    sam.Tap("Single/start");
    sam.WaitForScene("Game");
    // Sam's moves are the robot's, so that a win may take a few matches.
    for (int match = 0; match < 12; ++match) {
        PlayToTheEnd(world, {&sam});
        // Leaves with the end panel open, which the progress check at the end needs.
        if (Won(sam)) break;
        // A lost match must grant nothing, so whatever is recorded later belongs to the win.
        EXPECT_TRUE(trophies.granted.isEmpty()) << trophies.granted.join(' ').toStdString();
        sam.Tap("End/continue");
        sam.WaitFor("HUD");
    }
    ASSERT_TRUE(Won(sam));
    // Comes before the longer wait in ExpectTheWinPaidOnce, so that the picture catches the pop-up
    // while it is showing.
    sam.WaitForText(trophies.Description(GetParam().offlineWin), 2);
    sam.SavePicture("rewards/win-offline-" + ProjectSelector(GetParam().project).productName());
    ExpectTheWinPaidOnce(sam, trophies, GetParam().offlineWin);
    ExpectProgress(sam, GetParam().offlineNext, "1/3");
}

TEST_P(EachTitle, AnOnlineWinPaysTheWinnersAndNeitherTheLosersNorASpectator) {
    Player& ann = Sit("Ann");
    std::vector<Player*> players{&ann};
    for (const char* guest : {"Bob", "Dee", "Eve"}) {
        // Ann is already in the list, hence "<=": with one guest only Bob is added (1 <= 1, then 2
        // <= 1 fails), with three guests all of them are.
        if (players.size() <= GetParam().guests.size()) players.push_back(&Sit(guest));
    }
    Player& cy = Sit("Cy");
    // Held by pointer, so that the recorders keep their addresses when the vector grows.
    std::vector<std::unique_ptr<Trophies>> trophies;
    for (Player* player : players) trophies.push_back(std::make_unique<Trophies>(*player));
    const Trophies watched(cy);

    RoomController& host = ann.Game().rooms;
    host.joiner.CreateRoom(false, {}, {});
    ann.WaitForScene("Game");
    world.time.Wait(0.5);
    for (const Seat seat : {Seat(1), Seat(2), Seat(3)}) {
        // Robots take what is left once the unused seats and the guests' seats are passed over. In
        // the Whist row, where Bob has seat 1, those are seats 2 and 3.
        if (host.state.room->Excluded(host.context.rules, seat) || Contains(GetParam().guests, seat)) continue;
        host.management.UpdateSeat(seat, robotSeat);
        world.time.Wait(0.5);
    }
    for (std::size_t guest = 0; guest < GetParam().guests.size(); ++guest) {
        // Ann is players[0], so guest 0 is players[1], which is Bob.
        Player& player = *players[guest + 1];
        player.Game().rooms.joiner.JoinRoom(host.state.room->id, GetParam().guests[guest], host.state.room);
        player.WaitForScene("Game");
        world.time.Wait(0.5);
    }
    cy.Game().rooms.joiner.JoinRoom(host.state.room->id, Seat::None(), host.state.room);
    cy.WaitForScene("Game");
    // Nobody has tapped a start: filling the seats must have been enough.
    ASSERT_TRUE(host.state.room->Running());

    std::vector<Player*> table = players;
    // Cy makes no moves, but the match is played until he sees the end panel too, so his recorder
    // has had its chance to hear a grant.
    table.push_back(&cy);
    PlayToTheEnd(world, table);
    std::vector<Player*> winners;
    for (std::size_t player = 0; player < players.size(); ++player) {
        if (!Won(*players[player])) continue;
        winners.push_back(players[player]);
        ExpectTheWinPaidOnce(*players[player], *trophies[player], GetParam().onlineWin);
    }
    ASSERT_FALSE(winners.empty());
    // Comes after the winners' checks, whose waits have given a wrong grant time to arrive.
    for (std::size_t player = 0; player < players.size(); ++player) {
        if (Contains(winners, players[player])) continue;
        EXPECT_TRUE(trophies[player]->granted.isEmpty()) << trophies[player]->granted.join(' ').toStdString();
        EXPECT_EQ(Coins(*players[player]), startingCoins);
    }
    EXPECT_TRUE(watched.granted.isEmpty());
    EXPECT_EQ(Coins(cy), startingCoins);
    ExpectProgress(*winners.front(), GetParam().onlineNext, "1/5");
}

// The last argument names the tests after the products, so each product name must be unique among
// the rows and hold only characters that gtest allows in a test name.
INSTANTIATE_TEST_SUITE_P(
    Titles, EachTitle,
    testing::Values(Title{Project::Zamrok,
                          {{"playerCount", 0}, {"elimination", 0}},
                          {Seat(2)},
                          "win_1_easy",
                          "win_3_easy",
                          "win_1_D",
                          "win_5_D"},
                    // A neighbour, for the seat across is a partner: one of the two teams wins.
                    Title{Project::Whist, {{"hand_limit", 1}}, {Seat(1)}, "acveasy1", "acveasy3", "acvd1", "acvd5"},
                    // Any of the four may win.
                    Title{Project::Hearts,
                          {{"hand_limit", 1}},
                          {Seat(1), Seat(2), Seat(3)},
                          "acveasy1",
                          "acveasy3",
                          "acvd1",
                          "acvd5"},
                    Title{Project::Dominoes,
                          {{"playerCount", 0}, {"hand_limit", 1}},
                          {Seat(2)},
                          "acveasy1",
                          "acveasy3",
                          "acvd1",
                          "acvd5"}),
    [](const auto& info) { return ProjectSelector(info.param.project).productName().toStdString(); });

}  // namespace
}  // namespace tavlo
