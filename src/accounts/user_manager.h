#pragma once

#include "accounts/account_session.h"
#include "accounts/account_writer.h"
#include "accounts/achievements_database.h"
#include "accounts/analytics_manager.h"
#include "accounts/email_sign_in.h"
#include "accounts/image_cache_manager.h"
#include "accounts/leaderboards.h"
#include "accounts/match_history.h"
#include "accounts/menu_host.h"
#include "accounts/remote_configuration.h"
#include "accounts/social/social.h"
#include "accounts/title_catalogue.h"
#include "accounts/tournament_entry.h"
#include "accounts/user_cache.h"
#include "accounts/user_search.h"

namespace tavlo {

class Cloud;
class RoomController;

// Everything about the player's account and other players' profiles, for the whole run. It only owns: hand a class the
// service that it needs. Who is signed in, and their profile, are read from AccountState.
class UserManager {
public:
    // Starts to sign in at once. `pictureHost` is the address under which "/resources/" lies.
    UserManager(Cloud& cloud, RoomController& rooms, TitleCatalogue title, const QString& pictureHost);

    const AccountsContext context;
    const TitleCatalogue title;
    LoadedMenu menu;
    ProfileReader profiles{context, title};
    AccountWriter writer{context};
    UserCache cache{context, profiles, writer};
    UserSearch search{context, profiles, cache};
    AccountSession session{context, profiles, writer, cache, menu};
    EmailSignIn email{context};
    Leaderboards leaderboards{context, profiles};
    TournamentEntry tournaments{context};
    AchievementsDatabase achievements{context, writer, title.achievements};
    RemoteConfiguration remote;
    MatchHistory history;
    ImageCacheManager images;
    AnalyticsManager analytics;
    Social social;
};

}  // namespace tavlo
