#pragma once

#include "screens/menu/home/hub_page.h"

namespace tavlo {

// The ways to an online table, behind the gate that keeps out banned, locked and outdated players.
class OnlinePage : public HubPage {
public:
    explicit OnlinePage(MenuShell& shell) : HubPage(shell, "Online", "OnlinePanel.qml") {}

    bool Admit() override;
};

}  // namespace tavlo
