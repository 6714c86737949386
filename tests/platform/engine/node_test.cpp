/*
 * Checks the handle through which code finds, places, reorders, animates and destroys QML items.
 * Each test starts from the fixture's small tree: a hand with three named children, and a hidden
 * Pile inside an unnamed item. Positions are those of an item's centre, counted from the middle of
 * the canvas with y upwards, while QML counts from the top left corner. Time is virtual, so
 * animations move on as a test waits.
 */
#include "platform/engine/node.h"

#include <gmock/gmock.h>

#include "journeys/harness/window/test_stage.h"
#include "platform/engine/motion.h"
#include "support/printers.h"

namespace tavlo {
namespace {

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "is at " << arg.x() << ", " << arg.y();
    return std::abs(arg.x() - x) < 0.001 && std::abs(arg.y() - y) < 0.001;
}

QString Names(const Node& parent) {
    QString names;
    for (const Node& child : parent.Children()) names += child.Name();
    return names;
}

class NodeTest : public testing::Test, protected TestStage {
protected:
    Node root = Show(R"(Item {
        anchors.fill: parent
        Item { objectName: "hand"; width: 400; height: 200
            Item { objectName: "a"; width: 100; height: parent.height - 60 }
            Repeater { model: ["b", "c"]; Item { required property string modelData; objectName: modelData } }
        }
        Item { Item { objectName: "Pile"; width: 60; height: 80; visible: false; Item { objectName: "Top" } } }
    })");
    Node hand = root.Find("hand");
    Node card = root.Find("hand/a");
    Node pile = root.Find("Pile");
};

TEST_F(NodeTest, FindsByPathThroughUnnamedAndHiddenItems) {
    EXPECT_EQ(root.Find("Pile/Top").Name(), "Top");
    EXPECT_FALSE(root.Find("pile/top"));
    EXPECT_EQ(root.FFind("pILE/top").Name(), "Top");
    // A path may skip an unnamed item but not a named one, so "Top" needs its "Pile" in front.
    EXPECT_FALSE(root.Find("Top"));
    EXPECT_TRUE(root.FindDescendant("Top"));
    EXPECT_FALSE(root.Find("nothing/Top"));
    // The Repeater is itself a QML item in the hand, yet it is not counted: the children are a, b
    // and c.
    EXPECT_FALSE(hand.Child(3));
}

TEST_F(NodeTest, SpeaksCentredUnitsWithYUpAndTurnsCounterClockwise) {
    // This is 200 right of the left edge, -960, and 100 below the top, 540: the centre of a 400 by
    // 200 item in the top left corner.
    hand.SetPosition({-760, 440});
    EXPECT_THAT(hand.Item()->position(), IsAt(0, 0));

    hand.SetPosition({100, 200});
    hand.SetLocalRotation(90);
    hand.SetLocalScale(0.5);
    card.SetLocalPosition({80, 0});
    // 80 to the right, halved and turned a quarter counter-clockwise, becomes 40 upwards from
    // (100, 200).
    EXPECT_THAT(card.Position(), IsAt(100, 240));
    EXPECT_THAT(card.FromWindow({1280, 0}), IsAt(960, 540));
}

TEST_F(NodeTest, KeepsItsPlaceOnScreenUnderANewParent) {
    hand.SetLocalRotation(30);
    hand.SetLocalScale(2);
    pile.SetPosition({-300, 50});
    pile.SetLocalRotation(-90);
    pile.SetLocalScale(0.5);
    const QPointF corner = card.Item()->mapToScene({0, 0});
    // Setting the height ends its binding to the parent's. Otherwise the move would shrink the
    // card from 140 to 80 - 60 = 20 and shift its corner.
    card.Item()->setHeight(card.Item()->height());

    card.SetParent(pile);

    EXPECT_EQ(pile.LastChild(), card);
    // Under a parent turned -90 and scaled 0.5, the card's own turn has to become 120 and its
    // scale 4.
    EXPECT_DOUBLE_EQ(card.Rotation(), 30);
    EXPECT_DOUBLE_EQ(card.Scale(), 2);
    EXPECT_THAT(card.Item()->mapToScene({0, 0}), IsAt(corner.x(), corner.y()));
}

TEST_F(NodeTest, ResizingMovesNeitherItNorWhatWasPlacedInIt) {
    hand.SetPosition({10, 20});
    card.SetLocalPosition({50, 0});
    hand.SetSize({900, 200});
    EXPECT_THAT(hand.Position(), IsAt(10, 20));
    EXPECT_THAT(card.Position(), IsAt(60, 20));
}

TEST_F(NodeTest, ReordersSiblings) {
    card.SetSiblingIndex(1);
    EXPECT_EQ(Names(hand), "bac");
    card.SetAsLastSibling();
    EXPECT_EQ(card.SiblingIndex(), 2);
    hand.Find("c").SetAsFirstSibling();
    EXPECT_EQ(Names(hand), "cba");
}

TEST_F(NodeTest, ADestroyedNodeLeavesAtOnceAndItsHandleIsHarmless) {
    const Node top = pile.Find("Top");
    card.Destroy();
    pile.Destroy();
    EXPECT_EQ(Names(hand), "bc");
    EXPECT_FALSE(card);
    EXPECT_FALSE(top);

    // A call on an empty handle does nothing, so neither this move nor the calls below bring the
    // card back.
    card.SetParent(hand);
    time.Flush();
    EXPECT_EQ(card.Item(), nullptr);
    card.SetPosition({1, 1});
    card.Trigger("show");
    EXPECT_EQ(Names(hand), "bc");
}

TEST_F(NodeTest, KnowsItsOwnVisibilityUnderAHiddenParent) {
    const Node top = pile.Find("Top");
    EXPECT_FALSE(pile.Active());
    EXPECT_TRUE(top.Active());
    top.SetActive(false);
    EXPECT_FALSE(top.Active());
}

TEST_F(NodeTest, ALiftLowersWhatItRaisedEvenAfterAMove) {
    {
        const Lift lift(card);
        EXPECT_GT(hand.Item()->z(), 0);
        EXPECT_LT(stage.SceneLayer().Item()->z(), stage.Overlay().Item()->z());
        // The lift has to remember the hand, as the card's parent is another by the time the scope
        // ends.
        card.SetParent(pile);
    }
    EXPECT_EQ(hand.Item()->z(), 0);
    EXPECT_EQ(card.Item()->z(), 0);
}

TEST_F(NodeTest, TriggersAnimateUnlessImmediate) {
    const Node bubble = Show(R"(Item {
        id: bubble
        state: "hide"
        states: [State { name: "show" }, State { name: "hide"; PropertyChanges { target: bubble; opacity: 0 } }]
        transitions: Transition { NumberAnimation { property: "opacity"; duration: 1000 } }
    })");
    EXPECT_FALSE(bubble.Shown());

    bubble.Trigger("show");
    bubble.Trigger("shake");
    EXPECT_TRUE(bubble.Shown());
    time.Wait(0.5);
    EXPECT_NEAR(bubble.Opacity(), 0.5, 0.05);

    bubble.Trigger("showIm");
    EXPECT_EQ(bubble.Opacity(), 1);
    bubble.Trigger("hideIm");
    // Time passes so that a transition still running would show itself.
    time.Wait(0.1);
    EXPECT_EQ(bubble.Opacity(), 0);

    bubble.Trigger("show");
    time.Wait(0.1);
    EXPECT_LT(bubble.Opacity(), 0.5);
}

TEST_F(NodeTest, MovesInAStraightLineUntilItOverlaps) {
    hand.SetPosition({0, 0});
    card.SetPosition({0, 0});
    pile.SetPosition({600, 300});
    Routines routines(time.clock);
    routines.Start(MoveTo(card, {600, 300}, 1));

    time.Wait(0.5);
    EXPECT_NEAR(card.Position().x(), 300, 15);
    EXPECT_FALSE(IsOverlapping(card, pile));
    time.Wait(0.6);
    EXPECT_THAT(card.Position(), IsAt(600, 300));
    EXPECT_TRUE(IsOverlapping(card, pile));
    EXPECT_FALSE(IsOverlapping(card, Node()));
}

}  // namespace
}  // namespace tavlo
