#include "screens/menu/hidden/hidden_doors.h"

#include "platform/base/settings.h"
#include "platform/engine/scenes.h"
#include "screens/menu/shell/menu_shell.h"
#include "ui/audio/audio_manager.h"

namespace tavlo {
namespace {

// Five keys of the keypad, from 1 to 9.
constexpr Setting passcode{"secrets/passcode", "31415"};

QList<int> Keys(const QString& digits) {
    QList<int> keys;
    for (const QChar digit : digits) {
        if (digit.isDigit()) keys << digit.digitValue();
    }
    return keys;
}

}  // namespace

HiddenDoors::HiddenDoors(MenuShell& shell) : MenuPage(shell), correctPasscode(Keys(context.settings.Get(passcode))) {
    connect(&shell.navigation, &MenuNavigation::Opened, this, [this](const QString& panelName) {
        if (panelName != "Extra" || std::exchange(keypadShown, true)) return;
        Embed("HiddenKeypad.qml", this->shell.canvas.Find("Extra"));
    });
}

void HiddenDoors::Start() {
    if (const Node emblem = shell.canvas.Find("Main/emblem")) Embed("HiddenSpot.qml", emblem);
}

void HiddenDoors::ClickQuenvara() {
    if (++quenvaraClicks == tapsToTheDomain) context.scenes.LoadScene("Quenvara Domain");
}

void HiddenDoors::PasscodeKey(int key) {
    context.audio.PlaySound("Click");
    passcodeInput << key;
    if (passcodeInput.size() > correctPasscode.size()) passcodeInput.removeFirst();
    if (!correctPasscode.isEmpty() && passcodeInput == correctPasscode) context.scenes.LoadScene("Secret");
}

}  // namespace tavlo
