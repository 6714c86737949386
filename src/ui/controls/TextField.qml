import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tavlo.Ui

// One line of input. `textEdited` fires as the player types, `accepted` on Enter.
T.TextField {
    id: field

    property string placeholderId
    property var placeholderPair
    property string iconName
    property bool secret: false
    property bool invalid: false
    readonly property real startPadding: Theme.gapLarge + (icon.visible ? icon.width + Theme.gap : 0)
    readonly property bool mirrored: icon.LayoutMirroring.enabled

    Layout.fillWidth: true
    implicitWidth: 6 * Theme.touch
    implicitHeight: Theme.touch
    leftPadding: mirrored ? Theme.gapLarge : startPadding
    rightPadding: mirrored ? startPadding : Theme.gapLarge
    topPadding: Words.HasRightToLeft(displayText) ? Theme.gap : 0
    placeholderText: Tr.either(placeholderId, placeholderPair)
    echoMode: secret ? TextInput.Password : TextInput.Normal
    color: Theme.text
    selectionColor: Theme.brass
    selectedTextColor: Theme.ink
    font.family: Theme.fontFamily
    font.pixelSize: Theme.body
    // A text input does not lay its text out again when it is mirrored, so it is aligned by hand.
    LayoutMirroring.enabled: false
    horizontalAlignment: mirrored ? TextInput.AlignRight : TextInput.AlignLeft
    verticalAlignment: TextInput.AlignVCenter
    opacity: enabled ? 1 : Theme.disabledOpacity
    // A hidden field must not go on taking keys.
    onVisibleChanged: if (!visible) focus = false

    background: Surface {
        radius: Theme.radius
        color: Theme.well
        border.color: field.invalid ? Theme.alert : field.activeFocus ? Theme.brass : Theme.hairline
    }

    Icon {
        id: icon

        anchors { left: parent.left; leftMargin: Theme.gapLarge; verticalCenter: parent.verticalCenter }
        visible: name !== ""
        name: field.iconName
        size: Theme.large
        color: field.activeFocus ? Theme.brass : Theme.quiet
    }

    Label {
        objectName: "Placeholder"
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
        anchors { leftMargin: field.startPadding; rightMargin: Theme.gapLarge }
        visible: field.length === 0 && field.preeditText === ""
        text: field.placeholderText
        color: Qt.alpha(Theme.quiet, 0.7)
    }
}
