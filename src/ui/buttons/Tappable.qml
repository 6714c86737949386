import QtQuick
import QtQuick.Templates as T
import Tavlo.Ui

// Anything that can be tapped. It draws only its children, and answers a press.
T.AbstractButton {
    property string textId
    property var pair
    // Played on a tap. For a button whose presenter plays nothing.
    property string sound

    text: Tr.either(textId, pair)
    implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight, implicitContentHeight + topPadding + bottomPadding)
    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    opacity: enabled ? 1 : Theme.disabledOpacity
    // Wide things would lurch if they shrank by the same share as small ones.
    scale: down ? Math.max(Theme.pressedScale, 1 - Theme.gap / width) : 1
    onClicked: if (sound !== "") AudioManager.PlaySound(sound)

    Behavior on scale { Ease { duration: Theme.fast } }
}
