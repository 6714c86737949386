/*
 * Registers how the menu scene is built from the client's members, adds the hidden scenes, and
 * sends a back press to whichever of these scenes is active.
 */
#include "app/client.h"
#include "screens/menu/hidden/hidden_scenes.h"
#include "screens/menu/menu_controller.h"

namespace tavlo {

void Client::WireMenu() {
    scenes.Register("MainMenu", [this](const Node& root) {
        // This runs anew for each load of the menu, while menuMemory and the services belong to
        // the client and outlast the controller. The recordings are null for a title that makes
        // none.
        const MenuContext context{
            .s = *s,
            .settings = given.settings,
            .clock = given.clock,
            .random = given.random,
            .prefs = given.prefs,
            .device = given.device,
            .scenes = scenes,
            .templates = stage.GetTemplates(),
            .translations = translations,
            .banners = banners,
            .options = options,
            .audio = audio,
            .account = account,
            .rooms = rooms,
            .users = users,
            .memory = menuMemory,
            .recordings = recordings.get(),
        };
        auto menu = std::make_unique<MenuController>(context, root);
        // Every start of the menu logs in to the voice service, and draws the faces of the cards that a table will
        // show, in the background.
        connect(&menu->startUp, &StartUp::Finished, this, [this] {
            // Returning to the menu while faces are still being drawn starts no second chain of
            // timers, since DrawCardFacesAhead checks drawingFaces.
            voice.LoginToVoiceService(false, {});
            DrawCardFacesAhead();
        });
        return menu;
    });

    RegisterHiddenScenes({scenes, stage.GetTemplates(), audio, account, users.writer, banners});

    connect(&stage, &Stage::BackPressed, this, [this] {
        // Each lookup is tested for null, so a press does nothing here while another kind of scene
        // is active.
        if (auto* menu = scenes.Active<MenuController>()) menu->shell.navigation.BigBack();
        if (auto* domain = scenes.Active<QuenvaraDomain>()) domain->BackToMainMenu();
        if (auto* secret = scenes.Active<SecretController>()) secret->BackToMainMenu();
    });
}

}  // namespace tavlo
