/*
 * Drives the menu's page stack as a player would, and checks which pages hear of a move and where
 * Back leads. Open builds a Witness under a page's name and then navigates to it. The witnesses
 * share one log, so the first test can compare the order of calls across pages; the second reads
 * the navigator's stack instead.
 */
#include <gtest/gtest.h>

#include "app/client.h"
#include "journeys/harness/world.h"
#include "screens/menu/menu_controller.h"
#include "support/printers.h"

namespace tavlo {
namespace {

// Stands in for a page of that name, and writes down what it is told.
class Witness : public HubPage {
public:
    Witness(MenuShell& shell, const QString& name, QStringList& log)
        : HubPage(shell, name, "ExtraPanel.qml"), name(name), log(log) {}

    void OnOpened() override { log << name + " opened"; }
    void OnUncovered() override { log << name + " uncovered"; }
    void OnLeft(const QString& newTop) override { log << name + " left for " + newTop; }

private:
    QString name;
    QStringList& log;
};

class MenuNavigationTest : public testing::Test {
protected:
    // Runs before the members are destroyed, so sam is killed while the witnesses and their log
    // still exist.
    ~MenuNavigationTest() override { sam.Kill(); }

    void Open(const QString& name) {
        witnesses.emplace_back(shell, name, log);
        shell.navigation.NavigateTo(name);
    }

    World world;
    Player& sam = world.Join({.offline = true});
    MenuShell& shell = sam.Game().scenes.Active<MenuController>()->shell;
    QStringList log;
    std::deque<Witness> witnesses;
};

TEST_F(MenuNavigationTest, APageHearsOfEachMoveOnceAndTheOldOneFirst) {
    Open("A");
    shell.navigation.NavigateTo("A");
    Open("B");
    sam.Back();
    sam.Back();
    EXPECT_EQ(log,
              (QStringList{"A opened", "A left for B", "B opened", "B left for A", "A uncovered", "A left for Main"}));
}

TEST_F(MenuNavigationTest, SomePanelsHaveTheirOwnWayBack) {
    // The first three rows expect Back to change nothing; the last two expect it to skip Extra and
    // land on Main.
    const std::pair<QString, QStringList> stacksAfterBack[] = {
        {"Set Username", {"Main", "Extra", "Set Username"}},
        {"Prize", {"Main", "Extra", "Prize"}},
        {"RestartGame", {"Main", "Extra", "RestartGame"}},
        {"PrizeWon", {"Main"}},
        {"TutorialPrompt", {"Main"}},
    };
    for (const auto& [panel, stack] : stacksAfterBack) {
        // Clears the row before: Set Username is still on the stack, yet the Prize row expects
        // only Main and Extra below it.
        shell.navigation.NavigateTo("Main");
        shell.navigation.NavigateTo("Extra");
        Open(panel);
        sam.Back();
        EXPECT_EQ(shell.navigator.navigationStack(), stack);
    }
    sam.WaitForText("You can always find the tutorial in Extra");
}

}  // namespace
}  // namespace tavlo
