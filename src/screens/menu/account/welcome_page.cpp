/*
 * Leads a player to a handle and then to the offer of the guide. An older handle is claimed first,
 * behind a blocker; if it is refused, the player lands on the panel where a new one is typed. Both
 * ways end in Handles::Request, whose answer decides the next panel.
 */
#include "screens/menu/account/welcome_page.h"

#include "core/banners.h"
#include "core/constants.h"
#include "core/validation.h"
#include "screens/menu/account/handles.h"
#include "screens/menu/shell/menu_shell.h"

namespace tavlo {
namespace {

constexpr auto setUsername = "Set Username";
constexpr auto tutorialPrompt = "TutorialPrompt";
constexpr auto guide = "HowTo";

}  // namespace

WelcomePage::WelcomePage(MenuShell& shell, Handles& handles)
    : MenuPage(shell, setUsername, "SetUsernamePanel.qml"), handles(handles), routines(context.clock) {
    AddPanel(tutorialPrompt, "TutorialPromptPanel.qml");
}

void WelcomePage::AskForHandle(const QString& olderHandle) {
    // HandleValid returns a refusal, so a true result means the handle breaks the rules. Neither
    // that nor a handle known to be taken is worth a request.
    if (HandleValid(olderHandle) || handles.KnownTaken(olderHandle))
        shell.navigation.NavigateTo(setUsername);
    else
        ClaimOlderHandle(olderHandle);
}

void WelcomePage::ClaimOlderHandle(const QString& handle) {
    const Node blocker = shell.dialogs.blocker;
    blocker.SetActive(true);
    // Lifts the blocker after a while if no answer comes. The answer stops this timer, so that it
    // cannot later lift a blocker raised for something else.
    const RoutineHandle release = routines.Invoke([blocker] { blocker.SetActive(false); }, blocker_duration);

    const Text whenTaken{"Your username is already taken", "اسم المستخدم الخاص بك مأخوذ بالفعل"};
    handles.Request({.handle = handle, .whenTaken = whenTaken}, [this, blocker, release](Handles::Outcome outcome) {
        release.Stop();
        blocker.SetActive(false);
        // Nothing is settled, so the page neither navigates nor touches olderHandleTaken, and
        // leaves the next step to whoever listens.
        if (outcome == Handles::Outcome::Unknown) return emit HandleUndecided();
        olderHandleTaken = outcome == Handles::Outcome::Taken;
        emit changed();
        shell.navigation.NavigateTo(olderHandleTaken ? setUsername : tutorialPrompt);
    });
}

void WelcomePage::SetName(const QString& typed) {
    // Keeps a second tap from sending another request while one is pending.
    if (loading) return;
    if (const auto refusal = HandleValid(typed)) return context.banners.ShowBanner(*refusal);
    // Must come before the request: a handle known to be taken is answered inside the call, and
    // setting the flag afterwards would leave the page loading for good.
    SetLoading(true);
    handles.Request({typed}, [this](Handles::Outcome outcome) {
        SetLoading(false);
        if (outcome == Handles::Outcome::Granted) shell.navigation.NavigateTo(tutorialPrompt);
    });
}

// By way of "Main", so that leaving the guide does not offer it again.
void WelcomePage::OpenGuide() {
    shell.navigation.NavigateTo("Main");
    shell.navigation.NavigateTo(guide);
}

void WelcomePage::SetLoading(bool value) {
    loading = value;
    emit changed();
}

bool WelcomePage::HasGuide() const { return shell.navigation.HasPanel(guide); }

}  // namespace tavlo
