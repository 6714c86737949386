#pragma once

#include "screens/menu/shell/menu_page.h"

namespace tavlo {

// The maker's pages and the player communities, among the links of "Extra". Each grants a small achievement, whatever
// the link holds; a link opens only when it is a web address.
class CommunityLinks : public tavlo::MenuPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The menu owns its pages")

public:
    explicit CommunityLinks(MenuShell& shell);

    void Facebook();
    void Twitter();
    void Google();
    void Apple();
    void WhatsApp();
    void Discord();
    void Telegram();

private:
    // Grants the achievement unless the preference of the same name says it is done.
    void Visit(const QString& link, const QString& achievement, bool unlessPreferred = false);
};

}  // namespace tavlo
