/*
 * Moves the menu between panels while keeping the navigator's stack, the sounds and the page hooks
 * in step. NavigateTo finds the page that owns the destination, asks it for admission, makes the
 * panel, pushes it and then tells the old and new owners. NavigateBack lets the top page use the
 * action first, and otherwise pops or leads to "Main". The panels on the stack need an owner in
 * the owners table, because their hooks are called without a null check.
 */
#include "screens/menu/shell/menu_navigation.h"

#include "accounts/user_manager.h"
#include "core/banners.h"
#include "platform/base/log.h"
#include "platform/device/device.h"
#include "screens/menu/shell/menu_context.h"
#include "screens/menu/shell/menu_page.h"
#include "screens/shared/dialogs/dialogs.h"
#include "ui/audio/audio_manager.h"
#include "ui/navigation/navigator.h"

namespace tavlo {
namespace {

const QString home = QStringLiteral("Main");
const QString tutorialPrompt = QStringLiteral("TutorialPrompt");

bool OpensSilently(const QString& panel) { return panel == "PrizeWon" || panel == "FirstLang"; }
// These panels start the stack afresh, so there is nothing beneath them to go back to.
bool ClearsStack(const QString& panel) { return panel == home || panel == tutorialPrompt; }
bool HasNoWayBack(const QString& panel) { return panel == "Set Username" || panel == "FirstLang"; }

}  // namespace

MenuNavigation::MenuNavigation(const MenuContext& context, Navigator& navigator, Dialogs& dialogs)
    : MenuHost(context.users.menu), context(context), navigator(navigator), dialogs(dialogs) {}

void MenuNavigation::Start() {
    // A page must have enrolled "Main" before this runs, and its panel is made before the
    // navigator shows it.
    owners.value(home)->Panel(home);
    navigator.ShowPanel(home, true);
    for (MenuPage* page : pages) page->Start();
}

void MenuNavigation::NavigateTo(const QString& destination) {
    const QString from = navigator.Top();
    if (destination == from) return;
    MenuPage* page = owners.value(destination);
    if (!page) {
        qCWarning(logTavlo) << "The menu has no panel" << destination;
        return;
    }
    // Asked before the sound and the push, so a refusal leaves the current panel and the stack
    // untouched.
    if (!page->Admit()) return;

    if (!OpensSilently(destination)) context.audio.PlaySound("Click");
    page->Panel(destination);
    navigator.Push(destination, ClearsStack(destination));
    // The old owner is found by the name taken before the push, since Top has changed by now.
    owners.value(from)->OnLeft(destination);
    page->OnOpened();
    emit Opened(destination);
}

void MenuNavigation::NavigateBack() {
    const QString top = navigator.Top();
    // OnBack comes before the rules below, so a page can close something of its own and stay on
    // top.
    if (HasNoWayBack(top) || owners.value(top)->OnBack()) return;
    if (top == tutorialPrompt) {
        NavigateTo(home);
        context.banners.ShowBanner(
            {"You can always find the tutorial in Extra", "يمكن ايجاد طريقة اللعب في قائمة المزيد"});
        return;
    }
    if (navigator.navigationStack().size() < 2) return;

    context.audio.PlaySound("Back");
    if (top == "PrizeWon")
        NavigateTo(home);
    else if (top != "Prize")
        Pop();
}

void MenuNavigation::BigBack() {
    if (dialogs.AnyOpen() || navigator.Top() == "RestartGame") return;
    if (navigator.Top() == home)
        ExitGame();
    else
        NavigateBack();
}

QString MenuNavigation::TopPanel() const { return navigator.Top(); }

bool MenuNavigation::OpenedFromMain() const {
    const QStringList& stack = navigator.navigationStack();
    // With fewer than two panels the index is out of range and value gives an empty string, so the
    // answer is false.
    return stack.value(stack.size() - 2) == home;
}

void MenuNavigation::Pop() {
    // The owner has to be looked up before the pop, while its panel is still on top.
    MenuPage* left = owners.value(navigator.Top());
    navigator.Pop();
    const QString uncovered = navigator.Top();
    left->OnLeft(uncovered);
    owners.value(uncovered)->OnUncovered();
}

void MenuNavigation::ExitGame() {
    dialogs.confirmation.ShowConfirmation({"Are you sure you want to quit?", "هل تريد المغادرة؟"},
                                          [this] { context.device.Quit(); });
}

}  // namespace tavlo
