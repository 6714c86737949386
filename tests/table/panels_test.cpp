/*
 * Shows made-up results on the scoreboard and the end panel and reads back what the player sees,
 * in English and in Arabic. Each test opens a fake table with writes off, so the logic does not
 * play on behind the panel. The scoreboard is given a ScoreSheet directly, while the end panel
 * draws on the outcome that FakeTable returns. Pictures are saved along the way, and the
 * expectations look up nodes by path, such as "End/ribbon/text".
 */
#include "table/fake_game.h"
#include "ui/text/figures.h"

namespace tavlo {
namespace {

using Standings = std::vector<MatchOutcome::Standing>;

TEST(Scoreboard, NamesItsColumnsAndListsTheHands) {
    // The Arabic pass is also the pass with teams, so the two runs cover both two and four
    // columns.
    for (const bool arabic : {false, true}) {
        World world(Project::Hearts);
        Player& sam = world.Join({.handle = "Abdulrahman_Almutawakkil1", .culture = arabic ? "ar_JO" : "en_US"});
        world.time.Wait(3);
        FakeScreen& screen = OpenFakeTable(sam);
        screen.logic.writes = false;
        screen.table.teams = arabic;
        // Called after each change of teams, since the columns come from the format that the flag
        // selects.
        screen.table.FormatScoreboard();
        const QString folder = arabic ? "table/arabic-" : "table/";
        screen.NavigateTo("Scores");
        sam.SavePicture(folder + "scores-empty");
        sam.Tap("Scores/back");
        world.time.Wait(1);

        // Twelve hands, with a flame for the second column alone. The sheet is made for four
        // columns.
        ScoreSheet sheet{{12, 131, -3, 40}, std::vector<QStringList>(12, {"-1", "9", "13 ♠Q", "(+3)"}), {false, true}};
        // With teams the rows are cut to two cells, while the totals keep their four entries.
        for (QStringList& row : sheet.rows) row.resize(arabic ? 2 : 4);
        screen.table.scoreboard.Fill(sheet);
        // Formatting again must keep the filled sheet, since its totals and cells are read below.
        screen.table.FormatScoreboard();
        screen.NavigateTo("Scores");
        screen.table.scoreboard.ShowBadge({"Fifty!", "خمسين!"});
        sam.SavePicture(folder + "scores");

        // Two columns use the nodes 0 and 2, so the second column is "2" with teams and "1"
        // without.
        const QString second = arabic ? "2" : "1";
        EXPECT_EQ(sam.Text("Scores/names/" + second), arabic ? "يمين & يسار" : "Robot");
        EXPECT_EQ(sam.Text("Scores/totals/" + second), "131");
        // Reads the raw property, which in Arabic also holds what LeftToRight adds to keep the
        // minus sign in front.
        EXPECT_EQ(sam.Find("Scores/scores/0/0").Get("text").toString(), arabic ? LeftToRight("-1") : "-1");
        EXPECT_TRUE(sam.Sees("Scores/flames/" + second));
        EXPECT_FALSE(sam.Sees("Scores/flames/0"));
        const QRectF list = sam.Find("Scores/scores").Bounds();
        // Row 11 is the last of twelve, so the list must have scrolled to its end.
        EXPECT_TRUE(list.contains(sam.Find("Scores/scores/11").Position())) << "the latest hand is in sight";
        if (arabic) {
            screen.table.teams = false;
            screen.table.FormatScoreboard();
            EXPECT_EQ(sam.Text("Scores/names/1"), "روبوت") << "a robot's handle is read in the player's language";
        }
    }
}

TEST(EndPanel, DressesItselfByTheViewersResult) {
    // Each standing gives the seats of a side, its score and whether it won. Seat 2 is missing
    // here, which is why "plr2" is not shown in the cases that use it.
    const Standings three{{{Seat(0)}, 4, true}, {{Seat(1)}, 31, false}, {{Seat(3)}, 4, true}};
    const Standings four{{{Seat(0)}, 9, false}, {{Seat(1)}, -2, true}, {{Seat(2)}, 120, false}, {{Seat(3)}, 7, false}};
    const Standings teams{{TeamSides()[0], 8, false}, {TeamSides()[1], 27, true}};
    const Text special{"Saaimah!", "صااايمة!"};
    struct Case {
        QString name;
        MatchOutcome outcome;
        bool seated;
        QString ribbon;
        QStringList shown;
    };
    // Seat 0 is the viewer. In "loss" the second team wins, so seats 1 and 3 wear the crowns. With
    // a special text the ribbon shows that text, and the winning flag alone decides between the
    // trophies and the broken heart. A viewer without a seat gets the winner's dressing and a
    // ribbon that names the winner.
    const std::vector<Case> cases{
        {"win", {three}, true, "You Win!", {"cards", "beams", "plr0/crown", "plr3/crown"}},
        {"loss", {teams}, true, "You Lose!", {"plr2", "plr1/crown", "plr3/crown"}},
        {"rout", {four, special}, true, "Saaimah!", {"broken_heart", "beams", "plr2", "plr1/crown"}},
        {"triumph", {three, special}, true, "Saaimah!", {"cards", "beams", "trophies", "plr0/crown", "plr3/crown"}},
        {"watched", {four}, false, "Robot Won!", {"cards", "beams", "plr2", "plr1/crown"}},
        {"watched-teams", {teams}, false, "Team 2 Won!", {"cards", "beams", "plr2", "plr1/crown", "plr3/crown"}},
    };

    World world(Project::Hearts);
    Player& sam = world.Join();
    FakeScreen& screen = OpenFakeTable(sam);
    screen.logic.writes = false;
    TableState& state = sam.Game().rooms.state;
    for (const Case& expected : cases) {
        // Nothing puts the seat back, so the cases without a seat must come after all those with
        // one.
        if (!expected.seated) state.cachedSeats[0] = nullptr;
        screen.table.outcome = expected.outcome;
        screen.table.ShowEndPanel(*state.match);
        world.time.Wait(1);
        sam.SavePicture("table/end-" + expected.name);
        EXPECT_EQ(sam.Text("End/ribbon/text"), expected.ribbon);
        // Each part is checked both ways: one that the case does not list must be hidden.
        for (const QString part :
             {"cards", "beams", "trophies", "broken_heart", "plr2", "plr0/crown", "plr1/crown", "plr3/crown"})
            EXPECT_EQ(sam.Sees("End/" + part), expected.shown.contains(part)) << qPrintable(expected.name + ' ' + part);
        // Closes the panel, so the next case opens it afresh.
        screen.NavigateTo("HUD");
        world.time.Wait(1);
    }
}

TEST(EndPanel, ANegativeScoreReadsAsInEnglishInArabic) {
    const Standings four{{{Seat(0)}, 9, false}, {{Seat(1)}, -2, true}, {{Seat(2)}, 120, false}, {{Seat(3)}, 7, false}};
    World world(Project::Hearts);
    Player& lina = world.Join({.culture = "ar_JO"});
    FakeScreen& screen = OpenFakeTable(lina);
    screen.logic.writes = false;
    screen.table.outcome = {four};
    screen.table.ShowEndPanel(*lina.Game().rooms.state.match);
    world.time.Wait(1);
    lina.SavePicture("table/end-rout-arabic");
    EXPECT_EQ(lina.Text("End/sc1"), "-2");
    // The text that the player reads is "-2", but the property must hold the LeftToRight form, or
    // the sign could land on the wrong side in right-to-left text.
    EXPECT_EQ(lina.Find("End/sc1").Get("text").toString(), LeftToRight("-2"));
}

}  // namespace
}  // namespace tavlo
