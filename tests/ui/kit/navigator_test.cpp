/*
 * Drives a navigator over a canvas of four panels and checks which are active while moves are
 * still fading and after they have settled. Pushes and pops change a stack of names that starts
 * with "Main", while ShowPanel and HidePanel lay a dialog over the panel below. Time passes only
 * where a test waits, so the short waits pin down when one panel hands over to the next.
 */
#include "ui/navigation/navigator.h"

#include <gmock/gmock.h>

#include "support/printers.h"
#include "ui/kit/kit_stage.h"

namespace tavlo {
namespace {

using testing::ElementsAre;

class NavigatorTest : public testing::Test, protected KitStage {
protected:
    QStringList Active() const {
        QStringList names;
        for (const Node& panel : canvas.Children()) {
            if (panel.Active()) names << panel.Name();
        }
        return names;
    }

    const Node canvas = Show(R"(Item {
        anchors.fill: parent
        Panel { objectName: "Main"; Button { objectName: "play" } }
        Page { objectName: "Friends" }
        Page { objectName: "Chat" }
        Dialog { objectName: "Confirmation" }
    })");
    // Takes the clock and the canvas, so it has to be declared after the canvas whose panels it
    // moves.
    Navigator navigator{time.clock, canvas, "Main"};
};

TEST_F(NavigatorTest, LeavesHomeAtOnceAndOtherPanelsAfterTheyHaveFaded) {
    navigator.Push("Friends");
    EXPECT_FALSE(window.CanTap("play"));
    time.Wait(0.02);
    EXPECT_THAT(Active(), ElementsAre("Friends"));

    navigator.Push("Chat");
    // At 0.08 s the old panel is still the active one and at 0.11 s the new one has replaced it,
    // so the two are not active together at either moment.
    time.Wait(0.08);
    EXPECT_THAT(Active(), ElementsAre("Friends"));
    time.Wait(0.03);
    EXPECT_THAT(Active(), ElementsAre("Chat"));

    navigator.Pop();
    time.Wait(1);
    EXPECT_THAT(navigator.navigationStack(), ElementsAre("Main", "Friends"));
    EXPECT_EQ(canvas.Find("Friends").Opacity(), 1);

    // With the flag set, the panels beneath are dropped: the stack is "Main" alone, and the Pop
    // that follows leaves it there.
    navigator.Push("Main", true);
    navigator.Pop();
    time.Wait(1);
    EXPECT_THAT(navigator.navigationStack(), ElementsAre("Main"));
    EXPECT_TRUE(window.CanTap("play"));
}

TEST_F(NavigatorTest, HastyMovesLeaveOnlyTheTopShowing) {
    navigator.Push("Friends");
    navigator.Pop();
    navigator.Push("Chat");
    navigator.Push("Chat");
    time.Wait(1);
    EXPECT_THAT(Active(), ElementsAre("Chat"));
    EXPECT_EQ(canvas.Find("Chat").Opacity(), 1);
}

TEST_F(NavigatorTest, ADialogCoversThePanelAndMayReopenAtOnce) {
    navigator.ShowPanel("Confirmation");
    time.Wait(1);
    navigator.HidePanel("Confirmation");
    // Shown again in the same instant, so the fade that HidePanel began must not end by hiding the
    // reopened dialog.
    navigator.ShowPanel("Confirmation");
    time.Wait(1);
    EXPECT_THAT(Active(), ElementsAre("Main", "Confirmation"));
    EXPECT_FALSE(window.CanTap("play"));

    navigator.HidePanel("Confirmation");
    time.Wait(0.11);
    EXPECT_TRUE(window.CanTap("play"));
}

}  // namespace
}  // namespace tavlo
