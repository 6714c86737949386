/*
 * Offers two quick ways to a table: a random match at once, or a single hand in a mode picked from
 * a small chooser. Both end in JoinRandomCasual, which raises the blocker and asks for a table.
 * QuickHand works as a toggle on quickHandPanel, so the same method opens the chooser, closes it
 * on its back signal and closes it when another panel comes to the top.
 */
#include "screens/menu/lobby/quick_joins.h"

#include "accounts/user_manager.h"
#include "core/banners.h"
#include "core/game_rules.h"
#include "core/s.h"
#include "platform/engine/templates.h"
#include "rooms/room_controller.h"
#include "screens/menu/shell/menu_shell.h"

namespace tavlo {

QuickJoins::QuickJoins(MenuShell& shell) : MenuPage(shell) {
    shell.entries.Add({.place = MenuPlace::Online,
                       .order = 10,
                       .name = "random",
                       .captionId = "quick_match",
                       .hintId = "quick_match_hint",
                       .glyph = "shuffle",
                       .action = [this] { JoinRandomCasual(0); }});
    shell.entries.Add({.place = MenuPlace::Online,
                       .order = 20,
                       .name = "quickHand",
                       .captionId = "quick_hand",
                       .hintId = "quick_hand_hint",
                       .glyph = "bolt",
                       .action = [this] { QuickHand(); }});
    // The chooser lies on "Online" and goes with it, so that it does not cover the panel when it is next opened.
    connect(&shell.navigator, &Navigator::TopChanged, this, [this](const QString& top) {
        // The test for an open chooser is needed because QuickHand is a toggle and would otherwise
        // open one here.
        if (top != "Online" && quickHandPanel) QuickHand();
    });
}

void QuickJoins::JoinRandomCasual(int quickHand) {
    if (!context.rooms.presence.ReadyForTables()) return;
    shell.dialogs.blocker.SetActive(true);
    context.users.analytics.LogStartMatchEvent(quickHand == 0 ? QString("random")
                                                              : QString("quickHand%1").arg(quickHand));
    const auto answered = [this](const Error& error, const QString&) {
        // On success the blocker is left up; only a failure lowers it.
        if (!error) return;
        context.banners.ShowBanner(
            {"Please check your internet connection and try again", "الرجاء التأكد من اتصال شبكتك و اعادة المحاولة"});
        shell.dialogs.blocker.SetActive(false);
    };
    // Turns the argument into an optional mode: 0 gives none, 1 gives mode 0, 3 gives mode 2. The
    // type is qualified because the method QuickHand hides its name.
    const tavlo::QuickHand mode = quickHand > 0 ? std::optional(quickHand - 1) : std::nullopt;
    context.rooms.quickMatch.JoinRandom(mode, {this, answered});
}

void QuickJoins::QuickHand() {
    const QString chooser = "QuickHandDrop/" + context.s.title.projectName();
    // With fewer than two modes, or no chooser registered for the title, it goes straight to mode
    // 0, which is passed as 1.
    if (context.s.rules.gameModeCount() < 2 || !context.templates.IsRegistered(chooser)) return JoinRandomCasual(1);
    if (quickHandPanel) {
        quickHandPanel.Destroy();
        // Cleared as well as destroyed, since the next call tells open from closed by this node.
        quickHandPanel = {};
        return;
    }
    quickHandPanel = context.templates.Instantiate(chooser, shell.canvas.Find("Online"));
    quickHandPanel.SetName("QuickHandDrop");
    // Connected by name, as the chooser's type is known only at run time. A renamed signal still
    // compiles, but its connection then fails when the chooser opens.
    connect(quickHandPanel.Item(), SIGNAL(picked(int)), this, SLOT(OnModePicked(int)));
    connect(quickHandPanel.Item(), SIGNAL(back()), this, SLOT(QuickHand()));
}

}  // namespace tavlo
