#pragma once

#include "platform/base/value.h"
#include "screens/menu/shell/menu_page.h"

namespace tavlo {

class PlayerProfilePage;
struct Text;
struct User;

// Bans and unbans from the profile card. The card offers both to administrators only, and the server checks again.
class BanDialog : public tavlo::MenuPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The menu owns its pages")

public:
    BanDialog(MenuShell& shell, PlayerProfilePage& profiles);

    // Stays open, and answers false, unless the text is a whole number of weeks, of any sign, that ends between the
    // years 1 and 10000.
    Q_INVOKABLE bool Confirm(const QString& weeks);
    Q_INVOKABLE void Close();

private:
    void Ban(const User& user);
    void Unban(const User& user);
    void Write(const QString& userId, Instant bannedUntil, ValueMap fields, const Text& success);

    PlayerProfilePage& profiles;
    // Empty while the dialog is closed.
    QString targetId;
};

}  // namespace tavlo
