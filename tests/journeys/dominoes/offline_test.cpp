/*
 * Plays dominoes against robots and checks that the table shows what the match holds: drags and
 * guides, the boneyard and its counter, pass markers, the layout of the line, the offer to pass
 * the opening, and the panels with the scores. A test starts a game from the menu, plays on until
 * the deal happens to bring the situation it needs, and then takes over with the pointer. Live()
 * gives the state of the match and Shown() the state the table has got to, so tests about
 * animation and timing wait on Shown().
 */
#include <gtest/gtest.h>

#include "app/client.h"
#include "games/dominoes/rules/robot.h"
#include "games/dominoes/rules/turns.h"
#include "games/dominoes/table/line_layout.h"
#include "games/dominoes/table/pass_offer.h"
#include "journeys/dominoes/player/dominoes_player.h"
#include "rooms/logic_controller.h"
#include "screens/table/ui_controller.h"
#include "support/printers.h"
#include "table/graphics_controller.h"
#include "table/pieces/animated_horizontal_group.h"
#include "ui/audio/audio_manager.h"

namespace tavlo::dominoes {
namespace {

constexpr QSize narrow(1024, 768);
constexpr QSize wide(1680, 720);

// Gives each test its own world, with Sam in seat 0 and robots in the others. Start comes first;
// after that PlayOnUntil brings about the situation to test.
class DominoesOffline : public testing::Test {
protected:
    // Picks the number of players by its code, which is part of the button's name. It returns once
    // the scene is there, which may be well before Sam can move.
    void Start(PlayerCode players, int language = 0) {
        window.prefs.SetInt("language", language);
        window.Tap("Main/Single");
        window.Tap(QString("playerCount/%1").arg(static_cast<int>(players)));
        window.Tap("Single/start");
        window.WaitForScene("Game");
    }

    // Through as many matches as it takes.
    void PlayOnUntil(const std::function<bool()>& done) {
        for (int match = 0; match < 10; ++match) {
            ASSERT_TRUE(PlayUntil(world, {&sam}, [&] { return done() || sam.SeesEnd(); }));
            // Play also stops at the end panel, so the condition is asked again to tell which of
            // the two it was.
            if (done()) return;
            window.Tap("End/continue");
            world.time.Wait(1);
        }
        // This leaves just this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as
        // well.
        FAIL() << "It never came to that";
    }

    // The first tile in hand that cannot be laid at this end, or nothing if each of them fits.
    std::optional<Tile> TileThatMisses(End end) const {
        for (const Tile tile : sam.Hand())
            if (!CanLay(sam.Live(), {tile, end})) return tile;
        return std::nullopt;
    }

    // Gathers the name tags and the hands at the four positions, then checks that each tile of the
    // line lies on the screen and touches none of them.
    void ExpectLineInTheClear() {
        std::vector<Node> around;
        for (const char* position : {"0", "1", "2", "3"}) {
            around.push_back(window.Find("MULTI").Find(QString("PlayerTags/plr") + position));
            for (const Node& tile : window.Find("GRAPHICS").Find(QString("tiles/") + position).Children())
                around.push_back(tile);
        }
        // Without the tags the checks for overlap would have little to compare with.
        ASSERT_TRUE(around.front());
        const QRectF screen = window.Find("GRAPHICS").Bounds();
        for (const Node& tile : sam.Line()) {
            EXPECT_TRUE(screen.contains(tile.Bounds()));
            for (const Node& other : around) EXPECT_FALSE(IsOverlapping(tile, other)) << other.Name().toStdString();
        }
    }

    // The order matters: sam is built from world, and window refers into sam.
    World world{Project::Dominoes};
    DominoesPlayer sam{world, {.handle = "Sam"}};
    Player& window = sam.player;
};

TEST_F(DominoesOffline, AFittingTileJoinsItsGuideAndAnyOtherReturns) {
    Start(PlayerCode::Two);
    // The test needs a hand with both kinds of tile for the same end, one that fits and one that
    // does not.
    ASSERT_NO_FATAL_FAILURE(PlayOnUntil([&] {
        return sam.CanMove() && sam.Live().middles.size() >= 2 && sam.MoveAt(End::Left) && TileThatMisses(End::Left);
    }));
    world.time.Wait(1);
    // Compared again after the drag, to show that a guide changes nothing in the match.
    const int state = sam.Live().GetHashCode();
    const QPointF end = sam.PlaceOf(End::Left);

    const Node wrong = sam.TileInHand(*TileThatMisses(End::Left));
    const QPointF home = wrong.Position();
    window.Press(wrong);
    window.DragTo(end);
    // The tile follows the pointer to the end, yet no guide appears, because it does not fit
    // there.
    EXPECT_LT(QLineF(wrong.Position(), end).length(), 5);
    EXPECT_FALSE(sam.Guide());
    window.Release();
    world.time.Wait(0.5);
    EXPECT_EQ(wrong.Position(), home);

    // Neither the boneyard, nor the robot's tiles, nor those of the line give way.
    window.Tap("GRAPHICS/deck");
    // In a game for two the robot sits in seat 2.
    for (const Node& fixed : {window.Find("GRAPHICS").Find("tiles/2").Child(0), sam.Line().back()}) {
        const QPointF place = fixed.Position();
        window.Drag(fixed, end);
        EXPECT_EQ(fixed.Position(), place);
    }

    const Tile tile = sam.MoveAt(End::Left)->tile;
    const Node fitting = sam.TileInHand(tile);
    window.Press(fitting);
    window.DragTo(end);
    ASSERT_TRUE(sam.Guide());
    // A refresh in mid-drag finds the table as it should be: a guide is no tile of the line.
    sam.Table().queue.ResetQueue(false);
    EXPECT_TRUE(sam.Guide());
    // Far from the end the guide is withdrawn, though the tile is still held.
    window.DragTo({-900, 400});
    EXPECT_FALSE(sam.Guide());
    EXPECT_EQ(sam.Live().GetHashCode(), state);

    // Off the end by 120 and 130, which is still near enough for the guide.
    window.DragTo(end + QPointF(-120, -130));
    window.SavePicture("dominoes/guide");
    // While it shows, the guide stands among the nodes of the line, and at the left end that makes
    // it the first.
    ASSERT_EQ(sam.Guide(), sam.Line().front());
    EXPECT_EQ(fitting.Rotation(), sam.Guide().Rotation());
    // Noted before the release, since the guide is gone afterwards and the tile must come to rest
    // in its place.
    const QPointF promised = sam.Guide().Position();
    window.Release();
    world.time.Wait(0.5);
    EXPECT_FALSE(sam.Guide());
    EXPECT_EQ(sam.Line().front(), fitting);
    EXPECT_LT(QLineF(fitting.Position(), promised).length(), 1);
}

TEST_F(DominoesOffline, AStuckRobotDrawsWhileTheCounterFalls) {
    Start(PlayerCode::Two);
    ASSERT_TRUE(world.time.WaitUntil([&] { return sam.CanMove(); }));
    EXPECT_TRUE(window.Sees("deck"));
    EXPECT_FALSE(window.Sees("deck/count"));
    EXPECT_EQ(window.Find("GRAPHICS").Find("tiles/2").Child(0).Get("faceUp"), false);

    // True once the table shows a draw by the robot that leaves between one tile and the given
    // number. The state may be null before anything is shown, so that is tested first.
    const auto robotDrewDownTo = [&](std::size_t most) {
        const DominoesMatch* shown = sam.Shown();
        return shown && shown->action == Event::DrawTile && shown->turn == Seat(2) && !shown->deck.empty() &&
               shown->deck.size() <= most;
    };
    // Waits for a robot that still cannot play with more than one tile left. It has to draw again,
    // so the counter must fall by one within the next second, for example from 10 to 9.
    ASSERT_NO_FATAL_FAILURE(PlayOnUntil([&] {
        return robotDrewDownTo(10) && sam.Shown()->deck.size() > 1 &&
               !CanPlay(sam.Shown()->middles, sam.Shown()->tiles[2]);
    }));
    const std::size_t left = sam.Shown()->deck.size();
    EXPECT_EQ(window.Text("deck/count").toULong(), left);
    ASSERT_TRUE(world.time.WaitUntil([&] { return robotDrewDownTo(left - 1); }, 1));
    EXPECT_EQ(window.Text("deck/count").toULong(), left - 1);
    window.SavePicture("dominoes/draw");

    // Once it is empty it goes, and the next deal brings it back, too full to count.
    ASSERT_NO_FATAL_FAILURE(PlayOnUntil([&] { return sam.Shown()->deck.empty() && !sam.Shown()->RoundOver(); }));
    EXPECT_FALSE(window.Sees("deck"));
    ASSERT_NO_FATAL_FAILURE(
        PlayOnUntil([&] { return sam.Shown()->action == Event::Deal && !sam.Shown()->isAnimating; }));
    EXPECT_TRUE(window.Sees("deck"));
    EXPECT_FALSE(window.Sees("deck/count"));
}

// A player who is quick to move after a pass does not leave its marker behind.
TEST_F(DominoesOffline, APassMarkerGoesWithTheNextState) {
    Start(PlayerCode::Four);
    // The last to act before Sam is seat 3, so a pass shown while Sam can move is that seat's.
    ASSERT_NO_FATAL_FAILURE(PlayOnUntil([&] {
        return sam.CanMove() && sam.Shown()->action == Event::Pass && (sam.MoveAt(End::Left) || sam.MoveAt(End::Right));
    }));
    // Short enough for the marker to be still there when Sam moves.
    world.time.Wait(0.2);
    EXPECT_TRUE(window.Sees("passes/3"));
    const Move move = sam.MoveAt(End::Left) ? *sam.MoveAt(End::Left) : *sam.MoveAt(End::Right);
    window.Drag(sam.TileInHand(move.tile), sam.PlaceOf(move.end));
    ASSERT_TRUE(world.time.WaitUntil([&] { return sam.Shown()->action == Event::Play; }, 0.2));
    world.time.Wait(0.3);
    EXPECT_FALSE(window.Sees("passes/3"));
}

// However the line came to be drawn, each tile lies as the moves laid it, the one in the middle included.
TEST_F(DominoesOffline, ARedrawTurnsEveryTileOfTheLine) {
    Start(PlayerCode::Four);
    // The middle tile is the one whose centre is the origin. If it stood upright, it could look
    // right even with its turn left out, so the test waits for one that is turned.
    const auto hasTurnedMiddle = [&] {
        const std::vector<TilePlace> places = LayOutLine(sam.Live().middles, tableShape);
        return std::ranges::any_of(places, [](const TilePlace& place) {
            return place.centre.isNull() && place.orientation != Orientation::Up;
        });
    };
    ASSERT_NO_FATAL_FAILURE(PlayOnUntil([&] { return sam.CanMove() && hasTurnedMiddle(); }));
    world.time.Wait(0.5);
    const std::vector<TilePlace> places = LayOutLine(sam.Live().middles, tableShape);
    // First the line as play built it up, then the same line drawn afresh from the state.
    for (const bool redrawn : {false, true}) {
        if (redrawn) {
            sam.Table().queue.ResetQueue(true);
            world.time.Wait(0.5);
        }
        const std::vector<Node> line = sam.Line();
        ASSERT_EQ(line.size(), places.size());
        for (std::size_t i = 0; i < line.size(); ++i) {
            // The difference is normalized, so that angles a full turn apart count as equal.
            EXPECT_NEAR(NormalizeAngle(line[i].Rotation() - AngleOf(places[i].orientation)), 0, 0.01)
                << "tile " << i << (redrawn ? ", redrawn" : "");
        }
    }
}

// A drop in mid-shrink interrupts it, and the next layout takes it on to its end.
TEST_F(DominoesOffline, AnInterruptedShrinkStillEnds) {
    Start(PlayerCode::Two);
    // One tile short of the full width, so that the next one on the right makes the line shrink
    // from 1 to 0.85.
    const std::size_t shortOfFull = tableShape.ThroughColumns() - 1;
    ASSERT_NO_FATAL_FAILURE(PlayOnUntil(
        [&] { return sam.CanMove() && sam.Live().middles.size() == shortOfFull && sam.MoveAt(End::Right); }));
    world.time.Wait(0.5);
    const Node middles = window.Find("GRAPHICS/middles");
    EXPECT_EQ(middles.LocalScale(), 1);

    const Move move = *sam.MoveAt(End::Right);
    const QPointF end = sam.PlaceOf(End::Right);
    window.Press(sam.TileInHand(move.tile));
    window.DragTo(end);
    // The guide takes up room like a tile, so the shrink begins while the tile is still in the
    // air.
    ASSERT_TRUE(sam.Guide());
    // Some way into the shrink, as the two checks of the scale confirm, so that the release
    // interrupts it.
    world.time.Wait(0.2);
    EXPECT_GT(middles.LocalScale(), 0.85);
    EXPECT_LT(middles.LocalScale(), 1);
    window.Release();
    ASSERT_TRUE(world.time.WaitUntil([&] { return sam.Shown()->update == move; }, 0.2));
    world.time.Wait(1);
    // Compared exactly: the scale must arrive at its end and not stop close to it.
    EXPECT_EQ(middles.LocalScale(), 0.85);
}

// There is one sound for each round of the deal, and 0.4 seconds are common to the three cases.
// Four players take 7 rounds, 0.7 + 0.4 = 1.1; three take 9, 0.9 + 0.4 = 1.3; two take 7 and the
// boneyard, 0.7 + 0.4 + 0.5 = 1.6.
TEST(DominoesDeal, TakesATenthOfASecondForEachRoundAndHalfASecondMoreForTheBoneyard) {
    struct Case {
        PlayerCode players;
        double seconds;
        int sounds;
    };
    for (const Case& c :
         {Case{PlayerCode::Two, 1.6, 7}, Case{PlayerCode::Three, 1.3, 9}, Case{PlayerCode::Four, 1.1, 7}}) {
        SCOPED_TRACE(static_cast<int>(c.players));
        World world(Project::Dominoes);
        DominoesPlayer sam(world, {.handle = "Sam", .prefs = {{"playerCount", static_cast<int>(c.players)}}});
        int sounds = 0;
        // Declared after the counter, so it is destroyed first and ends the connection before the
        // counter goes.
        QObject listener;
        QObject::connect(&sam.player.Game().audio, &AudioManager::SoundStarted, &listener,
                         [&](const QString& name) { sounds += name == "DrawDominoes"; });
        sam.player.Tap("Main/Single");
        sam.player.Tap("Single/start");
        const auto dealing = [&] {
            // Before the game's scene is active there is no table to ask, so that counts as not
            // dealing.
            const DominoesMatch* shown = sam.player.Game().scenes.Active<UIController>() ? sam.Shown() : nullptr;
            return shown && shown->action == Event::Deal && shown->isAnimating;
        };
        ASSERT_TRUE(world.time.WaitUntil(dealing));
        const Duration start = world.time.clock.Now();
        ASSERT_TRUE(world.time.WaitUntil([&] { return !dealing(); }));
        EXPECT_NEAR(ToSeconds(world.time.clock.Now() - start), c.seconds, 0.05);
        EXPECT_EQ(sounds, c.sounds);
    }
}

// A move normally brings the draws that it forces; one that came without them leaves the player to draw.
TEST_F(DominoesOffline, AStuckPlayerPressesTheBoneyard) {
    Start(PlayerCode::Two);
    // Plays Sam's move and the robot's answer on a turn of its own, without the draws that they
    // may force. It gives the turn back if Sam would then be stuck with tiles left in the
    // boneyard, and nothing otherwise.
    const auto twoBareMoves = [&]() -> std::optional<Turn> {
        Turn turn(sam.Live());
        // Refers to the state inside the turn, so each Apply below shows in it, and the second
        // pass finds the robot on turn.
        const DominoesMatch& match = AsDominoes(*turn.after);
        for (int played = 0; played < 2; ++played) {
            const std::optional<Move> move = GetMove(match.tiles[match.turn], match.middles);
            if (!move) return std::nullopt;
            turn.Apply(Play(move->tile, move->end));
        }
        const bool stuck = !match.RoundOver() && !match.deck.empty() && !CanPlay(match.middles, match.tiles[0]);
        return stuck ? std::optional(turn) : std::nullopt;
    };
    ASSERT_NO_FATAL_FAILURE(PlayOnUntil([&] { return sam.CanMove() && twoBareMoves(); }));
    // Hands the prepared turn straight to the logic, because moves made at the table would bring
    // their draws with them.
    sam.Table().context.logic.CheckEndOfRound(*twoBareMoves(), false);
    ASSERT_TRUE(world.time.WaitUntil([&] { return sam.CanMove(); }));

    // Read before the tap, which takes this tile off the front of the boneyard and puts it at the
    // back of the hand.
    const Tile next = sam.Live().deck.front();
    window.Tap("GRAPHICS/deck");
    world.time.Wait(0.5);
    EXPECT_EQ(sam.Hand().back(), next);
    EXPECT_TRUE(sam.TileInHand(next).Get("faceUp").toBool());
}

// Each of these keeps pictures in both languages.
class DominoesOfflineIn : public DominoesOffline, public testing::WithParamInterface<int> {
protected:
    void SavePicture(const QString& name) { window.SavePicture("dominoes/" + name + (GetParam() ? "-arabic" : "")); }
};

INSTANTIATE_TEST_SUITE_P(Languages, DominoesOfflineIn, testing::Values(0, 1),
                         [](const testing::TestParamInfo<int>& info) { return info.param ? "Arabic" : "English"; });

TEST_P(DominoesOfflineIn, ALongLineStaysInTheClearAndTakesDropsOnBothEnds) {
    // Start sets the language too, but the main page is pictured before that.
    window.prefs.SetInt("language", GetParam());
    window.WaitForText(GetParam() ? "دومينو" : "Dominoes");
    SavePicture("main");
    Start(PlayerCode::Four, GetParam());
    for (const End end : {End::Left, End::Right}) {
        // Over 20 of the 28 tiles lie in the line, and it may take several matches to get there
        // with a move at this end.
        ASSERT_NO_FATAL_FAILURE(
            PlayOnUntil([&] { return sam.CanMove() && sam.Live().middles.size() > 20 && sam.MoveAt(end); }));
        // The default size comes last, so the move below is made at that size.
        for (const QSize size : {narrow, wide, TestWindow::defaultSize}) {
            window.Resize(size);
            SavePicture(QString("long-%1").arg(size.width()));
            ExpectLineInTheClear();
        }
        const Move move = *sam.MoveAt(end);
        sam.Play(move);
        world.time.Wait(0.1);
        EXPECT_EQ(sam.Shown()->update, move);
    }
}

TEST_P(DominoesOfflineIn, TheOpeningIsHandedToThePartnerAndAnotherTimeDeclined) {
    Start(PlayerCode::Four, GetParam());
    // Holds as long as Sam is on turn and may still pass the opening, whether or not the offer is
    // on the screen.
    const auto mayHandOver = [&] { return sam.CanMove() && CanPassOpening(sam.Live()); };
    ASSERT_NO_FATAL_FAILURE(PlayOnUntil(mayHandOver));
    world.time.Wait(2);
    SavePicture("offer");
    window.Tap("passTurn/yes");
    window.WaitFor("passes/0", 1);
    EXPECT_FALSE(window.Sees("passTurn"));
    SavePicture("pass");
    ASSERT_TRUE(world.time.WaitUntil([&] { return sam.Shown()->action == Event::Play; }, 2));
    // The partner sits opposite, in seat 2, and it is he who opened.
    EXPECT_EQ(sam.Shown()->PrevTurn(), Seat(2));

    ASSERT_NO_FATAL_FAILURE(PlayOnUntil(mayHandOver));
    window.Tap("passTurn/no");
    // An offer that is left alone goes after 4.5 to 6.5 seconds, as seen below, so 7 are enough to
    // show that a declined one does not come back.
    EXPECT_FALSE(world.time.WaitUntil([&] { return window.Sees("passTurn"); }, 7));
    EXPECT_TRUE(mayHandOver());
    // Nor does a late "yes" take it back.
    const int state = sam.Live().GetHashCode();
    // The buttons are gone by now, so the offer itself is told yes.
    window.Find("GRAPHICS").Find("passTurn").Get("offer").value<PassOffer*>()->Accept();
    world.time.Wait(0.5);
    EXPECT_EQ(sam.Live().GetHashCode(), state);

    // Sam has to open himself first. Until he does, the condition still holds for the declined
    // offer, and the next wait would end at once.
    sam.TakeTurn();
    ASSERT_NO_FATAL_FAILURE(PlayOnUntil(mayHandOver));
    world.time.Wait(4.5);
    EXPECT_TRUE(window.Sees("passTurn"));
    world.time.Wait(2);
    EXPECT_FALSE(window.Sees("passTurn"));
    // An offer that ran out counts as a no: the turn is still Sam's.
    EXPECT_TRUE(mayHandOver());

    ASSERT_TRUE(PlayUntil(world, {&sam}, [&] { return sam.SeesEnd(); }));
    SavePicture("end-teams");
}

TEST_F(DominoesOffline, ThreePlayThroughABlockedHandToTheEndPanel) {
    Start(PlayerCode::Three);
    ASSERT_TRUE(world.time.WaitUntil([&] { return sam.CanMove(); }));
    window.SavePicture("dominoes/three");
    ASSERT_NO_FATAL_FAILURE(PlayOnUntil([&] { return sam.Shown() && sam.Shown()->IsMatchDeadlocked(); }));
    const int points = std::ranges::max(sam.Shown()->GetScores());

    window.WaitFor("Scores", 2);
    window.SavePicture("dominoes/scores");
    EXPECT_TRUE(window.Text("Scores").contains("Score Limit: 101"));
    // A blocked hand can bring no points, and then there is no figure to look for.
    if (points > 0) {
        EXPECT_TRUE(window.Text("Scores").split('\n').contains(QString::number(points)));
    }
    // The panel that comes up by itself at the end of a hand cannot be closed by the player; the
    // one opened from the HUD can.
    EXPECT_FALSE(window.CanTap("Scores/back"));
    // If this hand has decided the match, there is no further move to wait for.
    if (!sam.Live().Over(false)) {
        ASSERT_TRUE(world.time.WaitUntil([&] { return sam.CanMove(); }));
        window.Tap("HUD/scores");
        window.Tap("Scores/back");
    }

    ASSERT_TRUE(PlayUntil(world, {&sam}, [&] { return sam.SeesEnd(); }));
    window.SavePicture("dominoes/end-three");
    const std::vector<int> scores = sam.Live().scores;
    EXPECT_GE(std::ranges::max(scores), 101);
    const QStringList said = window.Text("End").split('\n');
    // Three players sit in seats 0, 1 and 3, so seat 2 has neither a score to show nor a place on
    // the panel.
    for (const int seat : {0, 1, 3}) EXPECT_TRUE(said.contains(QString::number(scores[seat]))) << seat;
    // Sam wins with the highest score, and sharing it is enough.
    EXPECT_TRUE(said.contains(scores[0] == std::ranges::max(scores) ? "You Win!" : "You Lose!"));
    EXPECT_FALSE(window.Sees("End/plr2"));
}

}  // namespace
}  // namespace tavlo::dominoes
