/*
 * Gives arriving notifications a sound, holds them back during the splash scene, and blocks the
 * menu while a shared link is being joined.
 */
#include "app/client.h"
#include "screens/menu/menu_controller.h"

namespace tavlo {

void Client::WireSocial() {
    Notifications* notifications = &users.social.notifications;
    connect(notifications, &Notifications::Arrived, this, [this] { audio.PlaySound("Pop"); });
    connect(&scenes, &Scenes::Loaded, notifications,
            [notifications](const QString& name) { notifications->HoldBack(name == "Splash"); });

    // The menu is looked up at each call, not captured, because it may have been unloaded between
    // the start of a join and its failure.
    const auto blockMenu = [this](bool block) {
        if (auto* menu = scenes.Active<MenuController>()) menu->shell.dialogs.blocker.SetActive(block);
    };
    connect(&users.social.links, &Links::JoinStarted, this, [blockMenu] { blockMenu(true); });
    connect(&users.social.links, &Links::JoinFailed, this, [this, blockMenu](bool leftTable) {
        blockMenu(false);
        if (leftTable) scenes.LoadScene("MainMenu");
    });
}

}  // namespace tavlo
