import QtQuick
import QtQuick.Layouts
import Tavlo.Ui

// A large choice of a menu, with an icon and a line of explanation.
Button {
    id: button

    property string subtitleId
    property string subtitle: Tr.text(subtitleId)

    implicitWidth: 680
    implicitHeight: 216
    horizontalPadding: Theme.margin
    size: 56
    radius: Theme.radiusLarge

    contentItem: RowLayout {
        spacing: Theme.padding

        Icon {
            visible: name !== ""
            name: button.iconName
            size: button.size * 1.7
            color: button.iconColor
        }
        Column {
            Layout.fillWidth: true

            Label {
                width: parent.width
                text: button.text
                size: button.size
                color: button.textColor
                bold: true
                shrinks: true
            }
            Label {
                width: parent.width
                visible: text !== ""
                text: button.subtitle
                color: Qt.alpha(button.textColor, 0.72)
                shrinks: true
            }
        }
    }
}
