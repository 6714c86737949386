/*
 * Checks the stage that hosts the interface: how its canvas follows the window, which window
 * events it passes on, and how it builds templates, services and scenes. The window is driven by
 * hand and the stage's signals are collected into counters or lists. Scene loading is followed
 * through a shared list of notes, to which each scene adds a line when it is made, started and
 * ended. The last test runs a Qt animation on a virtual clock without a stage.
 */
#include <gmock/gmock.h>

#include "journeys/harness/window/test_stage.h"
#include "journeys/harness/window/warnings.h"
#include "platform/engine/scenes.h"
#include "platform/engine/services.h"
#include "support/printers.h"

namespace tavlo {
namespace {

using testing::ElementsAre;

class StageTest : public testing::Test, protected TestStage {};

TEST_F(StageTest, TheCanvasGrowsOnTheWindowsLongSide) {
    // Units keep the window's shape and cover at least 1920 by 1080: 1260 by 540 pixels are
    // doubled to 2520 by 1080, and 960 by 720 to 1920 by 1440.
    const std::pair<QSize, QSizeF> cases[] = {
        {{960, 540}, {1920, 1080}}, {{1260, 540}, {2520, 1080}}, {{960, 720}, {1920, 1440}}};
    for (const auto& [pixels, units] : cases) {
        window.Resize(pixels);
        EXPECT_EQ(stage.Overlay().Size(), units);
        EXPECT_EQ(stage.Overlay().Item()->mapToScene({units.width(), units.height()}),
                  QPointF(pixels.width(), pixels.height()));
    }
}

TEST_F(StageTest, SendsOnePauseNoticeAtTheStartAndThenOneForEachChange) {
    std::vector<bool> notices;
    QObject::connect(&stage, &Stage::PauseChanged, [&](bool paused) { notices.push_back(paused); });
    // This changes nothing but still brings the first notice; the repeated true below brings none.
    window.SetMinimised(false);
    window.SetMinimised(true);
    window.SetMinimised(true);
    window.SetMinimised(false);
    EXPECT_THAT(notices, ElementsAre(false, true, false));
}

TEST_F(StageTest, EscapeIsTheBackKeyUnlessAControlUsesIt) {
    int presses = 0;
    QObject::connect(&stage, &Stage::BackPressed, [&] { ++presses; });
    window.Back();
    Show("TextInput { focus: true }");
    window.Back();
    EXPECT_EQ(presses, 2);

    // Only the item with active focus gets the key, and its empty handler is enough to use it up.
    Show("Item { Keys.onEscapePressed: {} }").Item()->forceActiveFocus();
    window.Back();
    EXPECT_EQ(presses, 2);
}

TEST_F(StageTest, KnowsWhetherAMouseOrAFingerIsDown) {
    const Node area = Show("MouseArea { anchors.fill: parent }");
    for (const auto pointer : {TestWindow::Pointer::Mouse, TestWindow::Pointer::Finger}) {
        window.Use(pointer);
        window.Press(area);
        EXPECT_TRUE(stage.PointerDown());
        window.Release();
        EXPECT_FALSE(stage.PointerDown());
    }
}

TEST_F(StageTest, ABrokenTemplateIsLoggedAndGivesNoItem) {
    const ExpectedWarning warning("Missing.qml");
    stage.GetTemplates().Register("Prefabs/Missing", "Tavlo/Engine/Missing.qml");
    EXPECT_FALSE(stage.GetTemplates().Instantiate("Prefabs/Missing", stage.Overlay()));
    EXPECT_EQ(stage.Overlay().ChildCount(), 0);
}

TEST_F(StageTest, EachEngineHasItsOwnServices) {
    QQmlEngine other;
    Provide(stage.Qml(), stage);
    EXPECT_EQ(ProvidedFor<Stage>(Show("Item {}").Item()), &stage);
    EXPECT_EQ(Provided<Stage>(&other), nullptr);
}

class NotedScene : public Scene {
public:
    NotedScene(const Node& root, QStringList& notes) : root(root), name(root.Name()), notes(notes) {
        notes << "make " + name;
    }
    // An empty root handle here means that the items went first.
    ~NotedScene() override { notes << (root ? "end before its items " : "end ") + name; }
    void Start() override { notes << "start " + name; }

private:
    Node root;
    QString name;
    QStringList& notes;
};

TEST_F(StageTest, SceneLoadsWaitForTheEndOfTheFrameAndTheLastOneWins) {
    QStringList notes;
    Scenes scenes(stage.SceneLayer(), time.clock);
    for (const char* name : {"Menu", "Game"}) {
        scenes.Register(name, [&](const Node& root) { return std::make_unique<NotedScene>(root, notes); });
    }

    scenes.LoadScene("Menu");
    scenes.LoadScene("Game");
    EXPECT_TRUE(notes.isEmpty());
    time.Wait(0.1);
    scenes.LoadScene("Game");
    time.Wait(0.1);

    // Menu was replaced before the frame ended and so was never made. Loading Game again rebuilds
    // it, and the old scene ends before the new one is made.
    EXPECT_EQ(notes.join(", "), "make Game, start Game, end Game, make Game, start Game");
    EXPECT_EQ(stage.SceneLayer().ChildCount(), 1);
}

TEST(AnimationDriverTest, TheClockRestsOnceTheLastAnimationHasEnded) {
    VirtualClock clock;
    const ClockAnimationDriver driver(clock);
    QVariantAnimation animation;
    animation.setStartValue(0);
    animation.setEndValue(100);
    animation.setDuration(1000);
    animation.start();
    // Qt starts an animation in two posted steps.
    QCoreApplication::sendPostedEvents();

    // Idle can come only if the driver leaves nothing waiting on the clock after the animation's
    // end.
    clock.AdvanceUntil([&] {
        QCoreApplication::sendPostedEvents();
        return clock.Idle();
    });

    EXPECT_EQ(animation.currentValue(), 100);
    EXPECT_NEAR(ToSeconds(clock.Now()), 1, 0.1);
}

}  // namespace
}  // namespace tavlo
