#pragma once

#include "platform/base/routine.h"
#include "platform/engine/scenes.h"
#include "screens/menu/account/email_page.h"
#include "screens/menu/account/handles.h"
#include "screens/menu/account/main_header.h"
#include "screens/menu/account/profile_page.h"
#include "screens/menu/account/welcome_page.h"
#include "screens/menu/achievements/achievements_page.h"
#include "screens/menu/chat/chat_page.h"
#include "screens/menu/friends/blocked_page.h"
#include "screens/menu/friends/friends_page.h"
#include "screens/menu/friends/share_page.h"
#include "screens/menu/guides/guide_page.h"
#include "screens/menu/hidden/hidden_doors.h"
#include "screens/menu/history/history_page.h"
#include "screens/menu/home/extra_page.h"
#include "screens/menu/home/main_page.h"
#include "screens/menu/home/online_page.h"
#include "screens/menu/leaderboards/leaderboard_page.h"
#include "screens/menu/links/community_links.h"
#include "screens/menu/lobby/lobby_page.h"
#include "screens/menu/lobby/quick_joins.h"
#include "screens/menu/market/market_page.h"
#include "screens/menu/moderation/admin_page.h"
#include "screens/menu/moderation/ban_dialog.h"
#include "screens/menu/moderation/notices_page.h"
#include "screens/menu/options/options_page.h"
#include "screens/menu/play/host_page.h"
#include "screens/menu/play/single_page.h"
#include "screens/menu/players/player_profile_page.h"
#include "screens/menu/prize/prize_page.h"
#include "screens/menu/shell/menu_shell.h"
#include "screens/menu/start/start_prompts.h"
#include "screens/menu/start/start_up.h"
#include "screens/menu/tournaments/tournaments_page.h"

namespace tavlo {

// The scene "MainMenu". It only owns: a page joins the menu by being a member here, and is handed the shell and
// whichever pages above it that it calls.
class MenuController : public Scene {
public:
    MenuController(const MenuContext& context, const Node& root) : shell(context, root) {}
    ~MenuController() override;

    void Start() override;

    MenuShell shell;

    // Hubs
    MainPage main{shell};
    OnlinePage online{shell};
    ExtraPage extra{shell};
    OptionsPage options{shell};

    // The player's account
    Handles handles{shell.context};
    MainHeader header{shell, main};
    ProfilePage profile{shell, handles};
    EmailPage email{shell};
    WelcomePage welcome{shell, handles};
    StartPrompts prompts{shell};
    StartUp startUp{shell, welcome, prompts};
    // The card that every list of players opens
    PlayerProfilePage playerProfile{shell};

    // Setting up a match
    QuickJoins quickJoins{shell};
    LobbyPage lobby{shell, playerProfile};
    HostPage host{shell};
    SinglePage single{shell, host};

    // Friends and moderation
    ChatPage chat{shell, playerProfile};
    FriendsPage friends{shell, chat, playerProfile};
    BlockedPage blocked{shell, playerProfile};
    SharePage share{shell};
    BanDialog ban{shell, playerProfile};
    NoticesPage notices{shell};
    AdminPage admin{shell};

    // What brings a player back
    MarketPage market{shell};
    AchievementsPage achievements{shell, startUp};
    PrizePage prize{shell};
    HiddenDoors hidden{shell};
    // Stored matches, rankings and tournaments
    HistoryPage history{shell, share};
    LeaderboardPage leaderboard{shell, playerProfile};
    TournamentsPage tournaments{shell, playerProfile};
    GuidePage howTo{shell, GuidePage::Kind::HowTo};
    GuidePage ratedGuide{shell, GuidePage::Kind::Rated};
    CommunityLinks links{shell};

private:
    Routines routines{shell.context.clock};
};

}  // namespace tavlo
