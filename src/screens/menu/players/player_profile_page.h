#pragma once

#include "screens/menu/shell/menu_page.h"
#include "screens/shared/profile/profile_card.h"

namespace tavlo {

// Another player's card, as every list of the menu opens it.
class PlayerProfilePage : public tavlo::MenuPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The menu owns its pages")
    Q_PROPERTY(tavlo::ProfileCard* card READ Card CONSTANT)

public:
    explicit PlayerProfilePage(MenuShell& shell);

    // A profile that cannot be read opens nothing.
    Q_INVOKABLE void OpenPlayerProfile(const QString& userId);

    ProfileCard card;
    // The page that bans puts its two operations here.
    ProfileHandlers handlers;

private:
    ProfileCard* Card() { return &card; }
};

}  // namespace tavlo
