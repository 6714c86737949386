import QtQuick
import QtQuick.Layouts
import Tavlo.Ui

// A raised button. `color` takes Theme.danger, Theme.accept or any other face; `main` makes it the brass one.
Tappable {
    id: button

    property string iconName
    // For an icon that points along the reading direction, such as "exit_to_app".
    property bool directional: false
    // Shown after the caption: a price's "coin".
    property string sprite
    // A caption with markup, such as a price with its coin, shown in place of the text.
    property string markup
    property bool main: false
    property color color: main ? Theme.brass : Theme.raised
    property color textColor: main ? Theme.ink : Theme.text
    property color iconColor: color === Theme.raised ? Theme.brass : textColor
    property real size: Theme.body
    property real radius: Theme.radius
    readonly property int depth: Theme.gapSmall

    horizontalPadding: Theme.padding
    topPadding: Theme.gap
    bottomPadding: Theme.gap + depth

    background: ButtonFace {
        implicitWidth: button.text === "" && button.markup === "" ? Theme.touch : 2.5 * Theme.touch
        implicitHeight: Theme.touch + button.depth
        radius: button.radius
        tone: button.hovered && button.enabled ? Qt.lighter(button.color, 1.1) : button.color
        shiny: button.main
        pressed: button.down
        depth: button.depth
    }

    contentItem: CenteredRow {
        spacing: Theme.gap

        Icon {
            visible: name !== ""
            name: button.iconName
            directional: button.directional
            size: button.size * 1.3
            color: button.iconColor
        }
        Label {
            Layout.fillWidth: true
            visible: text !== "" && button.markup === ""
            text: button.text
            size: button.size
            color: button.textColor
            bold: true
            shrinks: true
        }
        MarkupLabel {
            Layout.fillWidth: true
            visible: markup !== ""
            markup: button.markup
            size: button.size
            color: button.textColor
            bold: true
            shrinks: true
        }
        InlineSprite {
            visible: name !== ""
            name: button.sprite
            size: button.size * 1.2
        }
    }
}
