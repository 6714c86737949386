/*
 * Checks the table as one player sees it, against robots and with rigged cards. Each test makes a
 * RobotTable, calls Rig to deal known hands and replay opening moves, and then works the window by
 * gestures. What the rules say is read from the live match, and what is drawn from the nodes on
 * the screen. When the RobotTable goes, it also checks that the table never drifted from the
 * match.
 */
#include "journeys/zamrok/robot_table.h"
#include "screens/table/ui_controller.h"
#include "table/graphics_controller.h"

namespace tavlo::zamrok {
namespace {

// Fourteen cards, as each hand has; the first seat's fifteenth is the first card of the deck given
// to Rig.
constexpr const char* mixedHand = "C5 * * S5 D5 H9 HK SA C2 D7 S9 CJ DQ H3";
constexpr int classicCards = 0;
// Seven pairs, with no rank in three suits and no three cards in sequence, so the hand by itself
// holds no meld.
constexpr const char* otherHand = "C3 C3 C6 C6 C9 C9 D2 D2 D6 D6 D8 D8 S4 S4";

// Redraws() counts only the queue's Drifted signal, so a redraw asked for here must leave that
// count at zero.
void Redraw(Player& window) { window.Game().scenes.Active<UIController>()->table->queue.ResetQueue(true); }

TEST(ZamrokTable, TheHandKeepsThePlayersOrderUntilItIsSorted) {
    RobotTable table({{"playerCount", 0}});
    Player& sam = table.window;
    ZamrokPlayer& player = table.player;
    table.Rig({mixedHand, otherHand}, "H2", {RedealVote(true)});
    // Jokers first, then hearts, spades, diamonds and clubs, each suit falling. H2 is the card
    // that came from the deck.
    const Cards bySuit = CardsOf("* * HK H9 H3 H2 SA S9 S5 DQ D7 D5 CJ C5 C2");
    EXPECT_EQ(player.Hand(), bySuit);

    // HK and H9 lie side by side, at places 2 and 3, so dropping one on the other shows as a swap.
    sam.Drag(player.CardInHand(Named("HK")), player.CardInHand(Named("H9")).Position());
    Cards swapped = bySuit;
    std::swap(swapped[2], swapped[3]);
    EXPECT_EQ(player.Hand(), swapped);
    // The player's own order has to survive a redraw, and not just stay on the nodes that were
    // dragged.
    Redraw(sam);
    EXPECT_EQ(player.Hand(), swapped);

    sam.Tap("BottomRight/sort");
    EXPECT_EQ(player.Hand(), bySuit);
    // The other sorting takes effect at once, without a tap on the sort button: by falling rank,
    // and within a rank hearts, spades, diamonds, clubs.
    sam.Game().options.Choose("sorting", 1);
    EXPECT_EQ(player.Hand(), CardsOf("* * SA HK DQ CJ H9 S9 D7 S5 D5 C5 H3 H2 C2"));
}

TEST(ZamrokTable, TapsSelectOnlyTheOwnCardsAndADoubleTapDiscards) {
    RobotTable table({{"playerCount", 0}, {"double_click", 1}});
    Player& sam = table.window;
    ZamrokPlayer& player = table.player;
    const auto selected = [&](const QString& hand) {
        return std::ranges::count_if(sam.Find(hand).Children(), [](Node card) { return card.Get("raised").toBool(); });
    };
    table.Rig({mixedHand, otherHand}, "H2");
    player.Select(CardsOf("HK"));
    EXPECT_EQ(selected("cards/0"), 0) << "the vote comes first";
    player.Play(RedealVote(true));

    // A tap on the robot's card, at seat 2, must raise nothing.
    sam.Tap(sam.Find("cards/2").LastChild());
    EXPECT_EQ(selected("cards/2"), 0);
    player.Select(CardsOf("S5 * *"));
    // Options count from 0, so seeing 4 and not 5 means exactly five.
    sam.WaitFor("meldOptions/4");
    EXPECT_FALSE(sam.Sees("meldOptions/5"));
    sam.SavePicture("zamrok/five-options");
    player.Select(CardsOf("HK H9 H3"));
    // Six cards have been tapped by now, yet only five are raised, and these make no meld to
    // offer.
    EXPECT_EQ(selected("cards/0"), 5);
    EXPECT_FALSE(sam.Sees("meldOptions"));
    sam.Back();
    sam.Back();
    EXPECT_EQ(selected("cards/0"), 0);

    const Node card = player.CardInHand(Named("C2"));
    sam.Tap(card);
    // The first two taps are too far apart to be a double tap, so nothing is discarded. The third
    // follows the second at once, and that pair discards the card.
    table.world.time.Wait(0.4);
    sam.Tap(card);
    EXPECT_FALSE(player.Live().discard);
    sam.Tap(card);
    EXPECT_EQ(player.Live().discard, Named("C2"));
}

TEST(ZamrokTable, ADropReachesTwoHundredUnitsAndOnlyAfterTheDraw) {
    RobotTable table({{"playerCount", 0}});
    Player& sam = table.window;
    ZamrokPlayer& player = table.player;
    // The player's first turn is over after this discard, and Rig waits until the robot has played
    // too. The player is therefore on turn again but has not drawn yet.
    table.Rig({mixedHand, otherHand}, "H2", {RedealVote(true), Discard(Named("H2"))});
    // Drops HK at this distance beside the pile and tells whether it left the hand, meaning that
    // it came to rest more than its own height past the hand's y.
    const auto dropAt = [&](double distance) {
        const Node card = player.CardInHand(Named("HK"));
        sam.Drag(card, sam.Find("discard").Position() + QPointF(distance, 0));
        table.world.time.Wait(0.5);
        return card.Position().y() > sam.Find("cards/0").Position().y() + card.Size().height();
    };

    // Right on the pile, but before the draw, so the card goes back.
    EXPECT_FALSE(dropAt(0));
    player.Play(DrawFromDeck());
    // 205 and 195 bracket the limit of 200. The drop that works comes last, because it discards
    // the card and ends the turn.
    EXPECT_FALSE(dropAt(205));
    EXPECT_TRUE(dropAt(195));
}

TEST(ZamrokTable, TakingBackAnOpeningAlsoUndoesWhatItAllowed) {
    RobotTable table({{"playerCount", 0}, {"fixed_meld", 1}, {"penalties", 1}},
                     {.handle = "Lina", .account = {{"cards", classicCards}}, .culture = "ar_JO"});
    ZamrokPlayer& player = table.player;
    const Seat robot(2);
    // The robot's draw is H5, which it discards after laying two melds. Its first meld holds a
    // joker in the place of C9, and the player holds the real C9 and C7.
    table.Rig({"HK SK DK HQ SQ DQ C9 C7 C2 D7 S9 CJ D3 H3", "CT * C8 HA SA DA D2 D2 D6 D6 D8 D8 S4 S4"}, "H2 H5",
              {RedealVote(true), Discard(Named("H2")), DrawFromDeck(), AddMeld(CardsOf("CT *C9 C8")),
               AddMeld(CardsOf("HA SA DA")), Discard(Named("H5"))});
    table.window.SavePicture("zamrok/arabic");
    const Cards held = player.Hand();

    // Takes H5 from the pile by the "fifty" tap.
    player.Play(DrawFromDiscards(true));
    for (const Meld& meld : MeldsOf("HK SK DK, HQ SQ DQ")) player.Play(AddMeld(meld));
    // C9 goes to the place the joker held and C7 lengthens the run. Both are possible only while
    // the player's own opening is on the table.
    for (const CardId card : CardsOf("C9 C7")) player.Play(AddToMeld(robot, 0, card, false));
    player.Play(RemoveMeld(0));
    // Index 0 again, since the second meld moves up when the first is taken back.
    player.Play(RemoveMeld(0));
    // Nodes are named by card id, so this tells the joker standing for C9 from the real C9.
    // Finding the joker means that both additions were undone as well.
    EXPECT_EQ(player.MeldOnTable(robot, 0).Child(1).Name(), QString::number(Named("*C9").Id()));

    // H5 goes back to the pile, the player is charged 3 points, and the hand must hold what it
    // held before the draw, in any order.
    player.Play(Discard(Named("H5")));
    table.window.WaitForText("تم اضافة 3 الى اسكور Lina");
    table.window.Tap("HUD/scores");
    table.window.WaitFor("Scores/scores/0");
    table.window.SavePicture("zamrok/scores-arabic");
    table.window.Tap("Scores/back");
    EXPECT_THAT(player.Hand(), testing::UnorderedElementsAreArray(held));
    table.window.Tap("GRAPHICS/discard");
    EXPECT_FALSE(player.Live().drew) << "a card that was put back stays on the pile";
}

TEST(ZamrokTable, TheTurnMovesFromTagToTagWithoutRedrawingThem) {
    RobotTable table({{"playerCount", 0}});
    auto* tags = table.window.Game().scenes.Active<UIController>()->property("tags").value<PlayerTags*>();
    ASSERT_TRUE(tags);
    const auto* rows = tags->property("rows").value<Rows*>();
    const auto onTurn = [rows] {
        QStringList positions;
        for (int row = 0; row < rows->rowCount(); ++row) {
            const QModelIndex at = rows->index(row);
            // roleNames() maps numbers to names, so key() finds the number of a role by its name.
            if (rows->data(at, rows->roleNames().key("onTurn")).toBool())
                positions << rows->data(at, rows->roleNames().key("position")).toString();
        }
        return positions.join(' ');
    };
    table.Rig({mixedHand, otherHand}, "H2", {RedealVote(true)});
    EXPECT_EQ(onTurn(), "0");

    // Counted only from here on, so what Rig caused does not matter.
    int redrawn = 0;
    QObject::connect(tags, &PlayerTags::Redrawn, [&redrawn] { ++redrawn; });
    table.player.PlayTurn();
    EXPECT_TRUE(table.world.time.WaitUntil([&] { return onTurn() != "0"; }));
    // Positions are joined with spaces, so a length of one means that exactly one tag is on turn.
    EXPECT_EQ(onTurn().size(), 1);
    table.player.WaitForTurn();
    EXPECT_EQ(onTurn(), "0");
    EXPECT_EQ(redrawn, 0);
}

class FullTable : public testing::TestWithParam<QSize> {};

// The player has one joker left, which fits every meld.
TEST_P(FullTable, EveryMeldAndThePileCanBeReached) {
    const bool arabic = GetParam().width() == 1024;
    RobotTable table({{"playerCount", 2}, {"card_sets", 4}},
                     {.culture = arabic ? "ar_JO" : "en_US", .size = GetParam()});
    ZamrokPlayer& player = table.player;
    // One row for each seat, with four melds each. With the D2 that the seat discards, and the
    // joker for the first, each hand comes to fourteen cards.
    const QStringList melds{"SK SQ SJ, HK HQ HJ, DK DQ DJ, CK CQ CJ", "S9 S8 S7, H9 H8 H7, D9 D8 D7, C9 C8 C7 C6",
                            "S5 S4 S3, H5 H4 H3, D5 D4 D3, C5 C4 C3 C2", "ST S9 S8, HT H9 H8, DT D9 D8, CT C9 C8 C7"};
    QStringList hands;
    Actions opening{RedealVote(true)};
    for (const QString& row : melds) {
        const bool first = hands.isEmpty();
        hands << QString(row).remove(',') + (first ? " * D2" : " D2");
        // The first seat starts with fifteen cards and does not draw. The other three draw an S2
        // each, and the fourth S2 is left for the player's next turn.
        if (!first) opening.push_back(DrawFromDeck());
        for (const Meld& meld : MeldsOf(row)) opening.push_back(AddMeld(meld));
        opening.push_back(Discard(Named("D2")));
    }
    table.Rig(hands, "H2 S2 S2 S2 S2", opening);
    player.Play(DrawFromDeck());
    table.window.SavePicture(QString("zamrok/full-%1").arg(GetParam().width()));

    for (const Seat owner : allSeats) {
        for (int index = 0; index < static_cast<int>(maxMeldsPerSeat); ++index) {
            for (const bool closest : {false, true}) {
                // Each meld is tried at both ends. The last action must match in owner, index and
                // end, so a drop that lands on a neighbouring meld or at the wrong end fails.
                const Action addition = AddToMeld(owner, index, CardId::FreeJoker(), closest);
                player.Play(addition);
                EXPECT_TRUE(player.Live().actions.back() == addition);
                // Brings the joker back to the hand for the next try.
                player.Play(RemoveFromMeld(index, owner));
            }
        }
    }
    Redraw(table.window);
    table.window.SavePicture(QString("zamrok/redrawn-%1").arg(GetParam().width()));
    // The joker would go to any meld within reach of the pile.
    player.Play(Discard(CardId::FreeJoker()));
    // Cards are named by id, so this checks that the joker lies on top of the pile and not in a
    // meld.
    EXPECT_EQ(table.window.Find("discard").LastChild().Name(), "200");
}

// Tests are named by width, so the widths must differ.
INSTANTIATE_TEST_SUITE_P(AtEveryShape, FullTable, testing::Values(QSize(1024, 768), QSize(1280, 720), QSize(1680, 720)),
                         [](const auto& size) { return std::to_string(size.param.width()); });

}  // namespace
}  // namespace tavlo::zamrok
