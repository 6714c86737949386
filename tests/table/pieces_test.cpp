/*
 * Tests the parts that a card table is built from: row layout, dealing, the stock of spare cards,
 * melds, and dragging with mouse or finger. The layout test is plain arithmetic, while the others
 * put real QML nodes on a fake table and let the world's clock run until the movement is done.
 * Group and Card make the nodes, and Off measures how far a node is from where it should be. Waits
 * are part of the checks, since many expectations hold only before or after a certain moment.
 */
#include "games/common/cards/table_cards.h"
#include "games/common/dealing.h"
#include "table/fake_game.h"
#include "table/pieces/animated_horizontal_group.h"
#include "table/pieces/draggable.h"

namespace tavlo {
namespace {

TEST(RowLayout, PlacesFansAndWraps) {
    struct Case {
        const char* name;
        RowStyle style;
        double wrapAt;
        std::vector<QPointF> positions;
        // Checked for every case, so a layout that names no rotation must leave its last item
        // unturned.
        double lastRotation = 0;
    };
    // Three items 100 wide. With spacing 10 they take 320, so the centres are at -110, 0 and 110.
    // A limit of 300 leaves room for two (210 wide, centres at -55 and 55) and sends the third
    // down a row. A limit of 50 still places one item in each row. A forced width of 400 starts at
    // -200, so the first centre is at -150.
    const std::vector<Case> cases{
        {"a row", {.spacing = 10}, 0, {{-110, 0}, {0, 0}, {110, 0}}},
        {"rows", {.spacing = 10, .rowSpacing = -40}, 300, {{-55, 0}, {55, 0}, {0, -40}}},
        {"each too wide", {.rowSpacing = -40}, 50, {{0, 0}, {0, -40}, {0, -80}}},
        {"a forced width", {.forceWidth = 400}, 0, {{-150, 0}, {-50, 0}, {50, 0}}},
        {"reversed", {.reverseArrangement = true}, 0, {{100, 0}, {0, 0}, {-100, 0}}},
        {"a fan", {.rotationSpacing = 5}, 0, {{-100, 0}, {0, 0}, {100, 0}}, 10},
        {"an arch", {.enableCurve = true}, 0, {{-100, -6}, {0, 0}, {100, -6}}, -6.84},
    };
    for (const Case& expected : cases) {
        const RowLayout layout = LayOutRows(expected.style, {100, 100, 100}, expected.wrapAt);
        // QPointF compares with a tolerance for rounding, so the positions need no margin of their
        // own.
        for (std::size_t i = 0; i < expected.positions.size(); ++i)
            EXPECT_TRUE(layout.places.at(i).position == expected.positions[i]) << expected.name << i;
        EXPECT_NEAR(layout.places.back().rotation, expected.lastRotation, 0.01) << expected.name;
    }
}

struct PiecesTest : testing::Test {
    Node Group(const QString& properties, const Node& parent = {}) {
        const Node group =
            screen.Make("AnimatedHorizontalGroup {" + properties + "}", parent ? parent : table.graphics);
        // Puts the group at its parent's origin, which the expected positions are measured from.
        group.SetLocalPosition({});
        return group;
    }
    Node Card(int id, const Node& parent) {
        const Node card = cards.Make(id, true, parent);
        card.Set("draggable", true);
        return card;
    }
    static double Off(const Node& node, QPointF place) { return QLineF(node.Position(), place).length(); }

    // Each member is built from the ones above it, so their order has to stay.
    World world{Project::Hearts};
    Player& sam = world.Join();
    FakeScreen& screen = OpenFakeTable(sam);
    FakeTable& table = screen.table;
    TableCards cards{table.context, table.tabletop};
};

TEST_F(PiecesTest, ADealFliesStraightToItsPlacesAndShrinksToFit) {
    // Cards 150 wide with spacing -50 lie 100 apart, so five take 5 * 150 - 4 * 50 = 550. To fit
    // 275 the hand shrinks to 0.5.
    const Node hand = Group("spacing: -50; overflowType: AnimatedHorizontalGroup.Shrink; maxWidth: 275");
    Routines routines(world.time.clock);
    const auto make = [&](Seat, int index) { return cards.Make(index, true, table.graphics); };
    const RoutineHandle deal = routines.Start(Deal(&table.context, {{{hand}}, {{5}}, make}));
    world.time.Wait(0.3);
    EXPECT_TRUE(deal.Running());
    // The deal is still running, yet the first card is already at its place in the full hand of
    // five: two steps of 100 left of the centre.
    EXPECT_EQ(hand.Child(0).LocalPosition(), QPointF(-200, 0));

    world.time.Wait(1);
    EXPECT_TRUE(Holds(hand, {4, 3, 2, 1, 0}));
    EXPECT_DOUBLE_EQ(hand.LocalScale(), 0.5);
    // The hand as a whole is scaled, not the cards in it.
    EXPECT_DOUBLE_EQ(hand.LastChild().LocalScale(), 1);
    // Leaves only card 4, which fits again, so the hand must grow back to full size and centre it.
    for (const int id : {0, 1, 2, 3}) cards.Pick(hand, id).Destroy();
    world.time.Wait(1);
    EXPECT_DOUBLE_EQ(hand.LocalScale(), 1);
    EXPECT_LT(Off(hand.Child(0), {}), 0.01);
    EXPECT_THROW(cards.Pick(hand, 0), std::runtime_error);
}

TEST_F(PiecesTest, CardsMadeAheadWaitHiddenAndComeOutAsNewOnes) {
    // Turned and scaled, so a stocked card that kept its transform from the shelf would differ
    // from one made here.
    const Node deck = screen.Make("Item { rotation: 30; scale: 0.5 }", table.graphics);
    // Made before there is any stock, so it serves as the model of a new card for the comparisons
    // below.
    const Node made = cards.Make(7, false, deck);
    cards.Stock(3, 1, table.graphics);
    const Node shelf = table.graphics.LastChild();
    EXPECT_FALSE(shelf.Active());
    EXPECT_EQ(shelf.ChildCount(), 0) << "none in the frame that asked";
    world.time.Wait(ToSeconds(Clock::frameInterval));
    // The stock is built one card per frame, so a large one does not hold up a single frame.
    EXPECT_EQ(shelf.ChildCount(), 1);
    world.time.Wait(1);
    ASSERT_EQ(shelf.ChildCount(), 3);

    const Node stocked = cards.Make(7, false, deck);
    EXPECT_EQ(shelf.ChildCount(), 2);
    EXPECT_EQ(stocked.Parent(), deck);
    EXPECT_EQ(stocked.SiblingIndex(), 1);
    EXPECT_TRUE(stocked.Active());
    for (const char* property : {"cardId", "faceUp", "classic", "shaded", "marked", "raised", "tint", "tag"})
        EXPECT_EQ(stocked.Get(property), made.Get(property)) << property;
    EXPECT_EQ(stocked.Name(), made.Name());
    EXPECT_EQ(stocked.LocalPosition(), made.LocalPosition());
    EXPECT_EQ(stocked.LocalRotation(), made.LocalRotation());
    EXPECT_EQ(stocked.LocalScale(), made.LocalScale());

    // Once the three ahead are out, one spare is kept, and no more.
    for (int more = 0; more < 2; ++more) cards.Make(more, true, deck);
    EXPECT_EQ(shelf.ChildCount(), 0);
    world.time.Wait(1);
    EXPECT_EQ(shelf.ChildCount(), 1);
    // A destroyed card does not return to the shelf. This one came from the spare, and a new spare
    // takes its place.
    cards.Make(2, true, deck).Destroy();
    world.time.Wait(1);
    EXPECT_EQ(shelf.ChildCount(), 1);
    // The model, the stocked card and the two made in the loop. The fifth was destroyed.
    EXPECT_EQ(deck.ChildCount(), 4);
}

TEST_F(PiecesTest, ACardTakenBackIsHandedOutAgainAsANewOne) {
    const Node pile = screen.Make("Item { rotation: 30 }", table.graphics);
    cards.Stock(0, 1, table.graphics);
    const Node shelf = table.graphics.LastChild();
    world.time.Wait(1);
    const Node card = cards.Make(7, true, pile);
    // Leaves traces of use on the card, which must be gone when it is handed out again.
    card.SetLocalRotation(5);
    card.Set("marked", true);
    int turns = 0;
    // The card goes back face up and comes out face down, and that change must not count as a
    // flip.
    QObject::connect(CardItem::Of(card), &CardItem::flipped, [&turns] { ++turns; });
    cards.Recycle(card);
    EXPECT_EQ(card.Parent(), shelf);
    EXPECT_EQ(card.Name(), "");

    const Node again = cards.Make(9, false, pile);
    EXPECT_EQ(again, card);
    EXPECT_EQ(again.LocalRotation(), 0);
    EXPECT_FALSE(again.Get("marked").toBool());
    EXPECT_EQ(again.Name(), "9");
    EXPECT_EQ(turns, 0) << "a new card is not seen to turn";

    // With one spare kept, the stock takes back one more at most, and the rest are destroyed.
    world.time.Wait(1);
    // The list is built before the first Recycle, so the spare is already out. Three cards come
    // back and the shelf stops at two.
    for (const Node& out : {again, cards.Make(1, true, pile), cards.Make(2, true, pile)}) cards.Recycle(out);
    EXPECT_EQ(shelf.ChildCount(), 2);
    EXPECT_EQ(pile.ChildCount(), 0);
}

TEST_F(PiecesTest, ARedrawPlacesMeldsInTheirRowWithinTheFrame) {
    const Node row = Group("spacing: 20");
    // Pieces go straight to their places while this is set, as in a redraw. Otherwise they would
    // still be moving when checked 0.02 s later.
    table.tabletop.immediate = true;
    for (int meld = 0; meld < 2; ++meld) {
        const Node group = Group("spacing: -100; fitsContent: true; button: true", row);
        for (int id = 0; id < 3; ++id) Card(3 * meld + id, group);
    }
    table.tabletop.immediate = false;
    world.time.Wait(0.02);
    // Three cards 150 wide, overlapping by 100, make a meld of 250. Two melds and the gap of 20
    // take 520, so their centres are at -135 and 135, and the outer cards lie 50 further out, at
    // 185.
    EXPECT_LT(Off(row.FindDescendant("0"), {-185, 0}), 0.01);
    EXPECT_LT(Off(row.FindDescendant("5"), {185, 0}), 0.01);

    int taps = 0;
    QObject::connect(row.Child(1).Component<AnimatedHorizontalGroup>(), &AnimatedHorizontalGroup::clicked,
                     [&] { ++taps; });
    // The tap lands on a card that can itself be dragged, and must still count as a click on its
    // meld.
    sam.Tap(row.FindDescendant("5"));
    EXPECT_EQ(taps, 1);
}

TEST_F(PiecesTest, ADropLandsOnTheFirstTargetWithinReach) {
    const Node far = Card(1, table.graphics);
    const Node near = Card(2, table.graphics);
    const Node dropped = Card(3, table.graphics);
    far.SetPosition({190, 0});
    near.SetPosition({60, 0});
    dropped.SetPosition({});
    auto* piece = qobject_cast<Draggable*>(dropped.Item());
    ASSERT_NE(piece, nullptr);

    // Both are within reach, so the order of the list decides, not the distance.
    EXPECT_EQ(piece->FirstReached({far, near}), far);
    EXPECT_EQ(piece->FirstReached({near, far}), near);
    piece->factor = 0.5;  // A smaller piece reaches only half as far.
    EXPECT_EQ(piece->FirstReached({far, near}), near);
    // The factor is still 0.5, and at that size 120 is too far.
    far.SetPosition({0, 400});
    near.SetPosition({-120, 0});
    EXPECT_EQ(piece->FirstReached({far, near}), std::nullopt);
    EXPECT_FALSE(piece->Reaches(Node()));
}

TEST_F(PiecesTest, ADraggedCardStaysUnderThePointerUntilItIsLetGo) {
    const Node hand = Group("spacing: 10");
    const Node card = Card(7, hand);
    CardItem* item = CardItem::Of(card);
    int taps = 0;
    int drops = 0;
    QObject::connect(item, &Draggable::Clicked, [&] { ++taps; });
    QObject::connect(item, &Draggable::Dropped, [&] { ++drops; });

    for (const auto pointer : {TestWindow::Pointer::Mouse, TestWindow::Pointer::Finger}) {
        sam.Use(pointer);
        taps = drops = 0;
        sam.Tap(card);
        EXPECT_TRUE(item->clickable());
        sam.Press(card);
        sam.DragTo({400, 300});
        // A new card makes the hand lay itself out again in mid-drag, which must not pull the held
        // card away from the pointer.
        Card(8, hand);
        world.time.Wait(1);
        EXPECT_LT(Off(card, {400, 300}), 2);
        EXPECT_GT(item->z(), hand.LastChild().Item()->z());
        EXPECT_FALSE(item->clickable());
        sam.Release();
        world.time.Wait(0.2);
        // The tap gave the one click and the drag the one drop. Neither counts as the other.
        EXPECT_EQ(std::pair(taps, drops), std::pair(1, 1));
        EXPECT_TRUE(item->clickable());
        EXPECT_EQ(item->z(), 0);
        // The drop handler only counts, so the hand is told to update before the next pass presses
        // the card again.
        hand.Component<AnimatedHorizontalGroup>()->OnChildrenUpdated();
    }

    sam.Use(TestWindow::Pointer::Mouse);
    sam.Press(card);
    sam.DragTo({-300, 200});
    // Takes the pointer away from the card, so the release goes past it. The loop left drops at 1,
    // and losing the grab must itself count as a drop and make it 2.
    item->ungrabMouse();
    sam.Release();
    world.time.Wait(0.1);
    EXPECT_EQ(drops, 2) << "a release that never arrives";

    sam.Press(card);
    sam.DragTo({300, -200});
    const Node pile = Group("");
    // Moving the card to a pile ends the drag. The drag and release that follow must neither count
    // as a drop nor keep the card from settling at the pile's centre.
    MoveCard(card, pile, false);
    sam.DragTo({500, -200});
    sam.Release();
    world.time.Wait(1);
    EXPECT_EQ(drops, 2) << "played for the player in mid-drag";
    EXPECT_LT(Off(card, {}), 0.01);

    DestroyPieces(pile, true);
    // The card is still there after 0.4 s and gone by 0.6 s, so the pieces are removed with a
    // delay. A Node tests false once its item is destroyed.
    world.time.Wait(0.4);
    EXPECT_TRUE(card);
    world.time.Wait(0.2);
    EXPECT_FALSE(card);
}

}  // namespace
}  // namespace tavlo
