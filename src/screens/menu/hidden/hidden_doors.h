#pragma once

#include <QList>

#include "screens/menu/shell/menu_page.h"

namespace tavlo {

// The two hidden ways out of the menu: ten taps on the emblem of "Main" open "Quenvara Domain", and the passcode on the
// faint keypad of "Extra" opens "Secret". Both counts start afresh with every load of the menu.
class HiddenDoors : public tavlo::MenuPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The menu owns its pages")

public:
    static constexpr int tapsToTheDomain = 10;

    explicit HiddenDoors(MenuShell& shell);

    void Start() override;

    Q_INVOKABLE void ClickQuenvara();
    Q_INVOKABLE void PasscodeKey(int key);

private:
    int quenvaraClicks = 0;
    QList<int> passcodeInput;
    const QList<int> correctPasscode;
    bool keypadShown = false;
};

}  // namespace tavlo
