#pragma once

#include "core/user.h"
#include "screens/menu/shell/menu_page.h"

namespace tavlo {

// A presenter that draws the signed-in player, and a nameless one while there is none.
class AccountView : public tavlo::MenuPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The menu owns its pages")
    // Markup.
    Q_PROPERTY(QString fullHandle READ FullHandle NOTIFY changed)
    Q_PROPERTY(int avatar READ AvatarNumber NOTIFY changed)
    Q_PROPERTY(QString rank READ Rank NOTIFY changed)

public:
    using MenuPage::MenuPage;

    void Start() override;

signals:
    void changed();

protected:
    virtual void UpdateAccountView() = 0;

    const User& Me() const { return *me; }
    // How far so many stars are, from 0 to 1, on the way from the rank last celebrated to the next.
    double RankProgress(int stars) const;

private:
    void Refresh();
    QString FullHandle() const { return GetFullHandle(*me); }
    int AvatarNumber() const { return me->avatar; }
    QString Rank() const;

    std::shared_ptr<const User> me = std::make_shared<User>();
};

}  // namespace tavlo
