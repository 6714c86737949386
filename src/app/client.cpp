#include "app/client.h"

namespace tavlo {

Client::Client(const Surroundings& surroundings) : given(surroundings) {
    WirePlatform();
    WireAccounts();
    WireSocial();
    WireTitles();
    WireMenu();
    WireTableScreen();
    scenes.LoadScene("MainMenu");
}

// Scenes and items refer to members that were made after the stage, so they go before any member does.
Client::~Client() {
    voice.LogoutOfVoiceService();
    scenes.Unload();
    stage.Clear();
}

}  // namespace tavlo
