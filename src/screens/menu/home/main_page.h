#pragma once

#include "screens/menu/home/hub_page.h"

namespace tavlo {

class MainPage : public HubPage {
public:
    explicit MainPage(MenuShell& shell) : HubPage(shell, "Main", "MainPanel.qml") {}

    // The strip beside the options button, where the player's account is drawn.
    Node Header() { return Panel("Main").Find("header"); }
};

}  // namespace tavlo
