#pragma once

#include <QObject>

#include "accounts/user_manager.h"
#include "app/surroundings.h"
#include "app/titles.h"
#include "core/account_state.h"
#include "core/banners.h"
#include "core/options.h"
#include "core/texts/translations.h"
#include "games/titles/titles.h"
#include "platform/cloud/cloud.h"
#include "platform/device/device.h"
#include "platform/engine/scenes.h"
#include "platform/engine/stage.h"
#include "rooms/legacy_recordings.h"
#include "rooms/room_controller.h"
#include "screens/menu/shell/menu_context.h"
#include "screens/shared/popups/chat_popups.h"
#include "screens/shared/popups/trophy_popups.h"
#include "ui/audio/audio_manager.h"
#include "ui/kit.h"
#include "voice/voice_service.h"

namespace tavlo {

class CardPictures;

// One player's game: every object that lasts for the run, from the lowest floor up. Only this folder and the tests
// know this class; the floors are handed the objects that they need.
//
// A floor joins with its members here, each initialised where it is declared, and with a file in wiring/ for its
// signals, templates and scenes.
class Client : public QObject {
public:
    // Loads the first scene in the next frame.
    explicit Client(const Surroundings& surroundings);
    ~Client() override;

    const Surroundings given;

    // Platform
    Cloud cloud{given.link, given.clock, given.random, given.title.project(), given.device.Facts().dataFolder};
    Stage stage{given.window, given.clock};
    Scenes scenes{stage.SceneLayer(), given.clock};

    // Core
    Translations translations{given.prefs, given.title};
    Banners banners;
    AccountState account{given.clock, given.settings};
    const Game game = MakeGame(given.title.project(), given.settings);
    S* const s = game.s.get();
    Options options{given.prefs, *s};

    // Rooms
    RoomController rooms{{RulesOf(given.title.project()), account, cloud.realtime, cloud.documents, given.device,
                          banners, given.prefs, given.clock, given.random}};

    // Only a title whose old releases saved recordings reads them.
    const std::unique_ptr<LegacyRecordings> recordings =
        game.makeRecordings ? game.makeRecordings(rooms.context) : nullptr;

    // Accounts
    UserManager users{cloud, rooms, TitleCatalogue::Of(*s), given.pictureHost};

    // Voice
    VoiceService voice{cloud, given.microphone, given.speakers, given.device, given.clock, banners};

    // Kit
    AudioManager audio{given.speakers, given.prefs, given.random, given.title};
    Kit kit{stage, scenes, {given.clock, given.random, translations, banners, options, audio}};
    TrophyPopups trophies{stage, given.clock};
    ChatPopups chatPopups{stage, given.clock, users.social.notifications};

    // Screens
    MenuMemory menuMemory;

private:
    void WirePlatform();
    void WireAccounts();
    void WireSocial();
    void WireTitles();
    void WireMenu();
    void WireTableScreen();
    // While the menu is up, the faces of the title's cards are drawn in the style of the player's account and at the
    // size that the window gives a table's cards, so that a hand does not draw them as its cards turn up.
    void DrawCardFacesAhead();
    void DrawCardFaceLater(CardPictures& pictures, Duration delay);

    bool drawingFaces = false;
};

}  // namespace tavlo
