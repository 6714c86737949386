/*
 * Registers the table scene, built from the client's services, and loads it when the table's state
 * asks for it.
 */
#include "app/client.h"
#include "screens/table/ui_controller.h"

namespace tavlo {

void Client::WireTableScreen() {
    // A title without makeTable gets neither the scene nor the connection below, so TableWanted
    // can't load a scene that was not registered.
    if (!game.makeTable) return;
    stage.GetTemplates().Register("Prefabs/VoiceSource", "Tavlo/Screens/Table/VoiceIndicator.qml");

    scenes.Register("Game", [this](const Node& root) {
        const ScreenServices services{
            .game = game,
            .clock = given.clock,
            .random = given.random,
            .prefs = given.prefs,
            .device = given.device,
            .stage = stage,
            .scenes = scenes,
            .translations = translations,
            .banners = banners,
            .options = options,
            .account = account,
            .audio = audio,
            .rooms = rooms,
            .state = rooms.state,
            .users = users,
            .voice = voice,
        };
        return std::make_unique<UIController>(services, root);
    });

    connect(&rooms.state, &TableState::TableWanted, this, [this](bool reload) {
        // With the table already on screen and reload false, the running scene stays. With reload
        // true it is loaded afresh even then.
        if (reload || scenes.ActiveName() != "Game") scenes.LoadScene("Game");
    });
}

}  // namespace tavlo
