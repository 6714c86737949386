#pragma once

#include <QObject>

#include "platform/base/routine.h"
#include "platform/cloud/listener.h"
#include "screens/menu/shell/menu_page.h"

namespace tavlo {

class StartPrompts;
class WelcomePage;
struct User;

// Brings the menu, the player's document and the services up to date once the account is known, and then greets the
// player. It runs at every load of the menu, and again when somebody else is signed in.
class StartUp : public MenuPage {
    Q_OBJECT

public:
    StartUp(MenuShell& shell, WelcomePage& welcome, StartPrompts& prompts);

    void Start() override;

signals:
    // The player holds every achievement, and has not been congratulated on this device.
    void FinalAchievementDue();
    // For whatever else starts with the account.
    void Finished();

private:
    void WatchLink();
    void WarnIfOffline();
    void OnAccountChanged();
    void DelayedStart();
    void GrantAchievements(const User& me);
    void ScheduleHandleCheck();
    void CheckHandle();

    WelcomePage& welcome;
    StartPrompts& prompts;
    QString startedFor;
    bool connected = false;
    bool mayWarn = true;
    bool handleAwaitsLink = false;
    Listener link;
    RoutineHandle handleCheck;
    Routines routines;
};

}  // namespace tavlo
