// Journeys are only worth something if their window refuses what a real one would.

#include <gmock/gmock.h>

#include "journeys/harness/window/test_stage.h"
#include "support/printers.h"

namespace tavlo {
namespace {

// Each test here runs twice, once with a mouse and once with a finger; the constructor picks the
// pointer before the test's first input.
class InputTest : public testing::TestWithParam<TestWindow::Pointer>, protected TestStage {
protected:
    InputTest() { window.Use(GetParam()); }
};

TEST_P(InputTest, TapsOnlyWhatAPlayerCouldReach) {
    const Node root = Show(R"(Item {
        id: root
        property string tapped
        anchors.fill: parent
        component Key: Item { id: key; width: 200; height: 200; TapHandler { onTapped: root.tapped += key.objectName } }
        Key { objectName: "peeping" }
        Key { objectName: "covered"; x: 50 }
        MouseArea { x: 50; width: 200; height: 200 }
        Key { objectName: "away"; x: -300 }
        Key { objectName: "disabled"; x: 300; enabled: false }
        Item { x: 600; width: 10; height: 10; clip: true; Key { objectName: "clipped"; x: 20 } }
        Key { objectName: "late"; y: 2000; NumberAnimation on y { to: 500; duration: 2000 } }
    })");
    // A later sibling lies on top, so the MouseArea spanning 50 to 250 hides "covered" whole.
    // "away" ends at -100, and "clipped" starts at 20 inside a parent that shows only 10.
    for (const char* name : {"covered", "away", "disabled", "clipped", "missing"})
        EXPECT_FALSE(window.CanTap(name)) << name;

    // It starts at 2000, below the window, and slides to 500 in two seconds, so the tap has to
    // wait for it.
    window.Tap("late");
    // Only its left 50 units are uncovered, so a tap at its centre, 100, would miss.
    window.Tap("peeping");
    EXPECT_EQ(root.Get("tapped").toString(), "latepeeping");
}

TEST_P(InputTest, DragsTypesAndScrolls) {
    const Node root = Show(R"(Item {
        id: root
        property int picked
        anchors.fill: parent
        Item { objectName: "card"; width: 100; height: 140; DragHandler {} }
        TextInput { objectName: "field"; x: 200; width: 400; height: 80; text: "old" }
        ListView {
            objectName: "list"; x: 1400; width: 400; height: 600; clip: true; model: 30
            delegate: MouseArea {
                required property int index
                objectName: "row" + index; width: 400; height: 100; onClicked: root.picked = index
            }
        }
    })");

    window.Drag(root.Find("card"), {100, -200});
    // The second argument of Drag is where the centre ends up, not an offset: the card starts at
    // (-910, 470).
    EXPECT_LT(QLineF(root.Find("card").Position(), {100, -200}).length(), 2);

    window.Type("field", "Sam سامي");
    EXPECT_EQ(window.Text("field"), "Sam سامي");

    // Only six rows fit in the list, so it must scroll down for row 29 and back up for row 12.
    for (const int row : {29, 12}) {
        window.ScrollTo("list", QString("row%1").arg(row));
        window.Tap(QString("list/row%1").arg(row));
        EXPECT_EQ(root.Get("picked").toInt(), row);
    }
}

INSTANTIATE_TEST_SUITE_P(, InputTest, testing::Values(TestWindow::Pointer::Mouse, TestWindow::Pointer::Finger));

TEST(VirtualTimeTest, DrivesQmlTimersAndDrawsOnlyForPictures) {
    TestStage test;
    test.Show(R"(Rectangle {
        anchors.fill: parent
        color: "red"
        Timer { running: true; interval: 30000; onTriggered: parent.color = "blue" }
    })");
    // Virtual time stops just short of the 30-second timer; the next wait crosses it at 30.1.
    test.time.Wait(29.9);
    EXPECT_EQ(test.window.Picture().pixelColor(1279, 719), Qt::red);
    test.time.Wait(0.2);
    test.window.Resize({800, 600});
    EXPECT_EQ(test.window.Picture().pixelColor(799, 599), Qt::blue);
}

}  // namespace
}  // namespace tavlo
