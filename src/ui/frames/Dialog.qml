import QtQuick
import QtQuick.Layouts
import Tavlo.Ui

// A card over a shade, as tall as its content. Its children form a column; `buttons` share the row at its foot.
Panel {
    id: dialog

    property string titleId
    property string title: Tr.text(titleId)
    property string iconName
    // Adds the corner button "Back", which emits back(), as a tap on the shade then does too.
    property bool canGoBack: false
    property bool shaded: true
    property real cardWidth: 1000
    property real cardHeight: column.implicitHeight + 2 * Theme.margin
    // How far below the middle the card stands, for one that must keep clear of the banners at the top. It never
    // leaves the screen.
    property real cardDrop: 0
    property alias spacing: body.spacing
    property alias buttons: buttonRow.data
    default property alias content: body.data

    signal back

    Shade {
        opacity: dialog.shaded ? 0.5 : 0
        onTapped: if (dialog.canGoBack) dialog.back()
    }

    Surface {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: Math.max(0, Math.min(dialog.cardDrop, (dialog.height - height) / 2 - Theme.gapLarge))
        width: Math.min(dialog.cardWidth, dialog.width - 2 * Theme.gapLarge)
        height: Math.min(dialog.cardHeight, dialog.height - 2 * Theme.gapLarge)
        color: Theme.sheet
        scale: 0.94 + 0.06 * dialog.presence

        SoftShadow { radius: Theme.radiusLarge; blur: Theme.padding }
        InputShield {}

        ColumnLayout {
            id: column

            anchors.fill: parent
            anchors.margins: Theme.margin
            spacing: Theme.padding

            Icon {
                Layout.alignment: Qt.AlignHCenter
                Layout.bottomMargin: -Theme.gap
                visible: name !== ""
                name: dialog.iconName
                size: Theme.title
                color: Theme.brass
            }
            Heading {
                objectName: "title"
                Layout.fillWidth: true
                Layout.leftMargin: dialog.canGoBack ? Theme.touch : 0
                Layout.rightMargin: Layout.leftMargin
                visible: text !== ""
                text: dialog.title
                centered: true
                shrinks: true
            }
            ColumnLayout {
                id: body

                Layout.maximumWidth: Infinity
                spacing: Theme.gapLarge
            }
            RowLayout {
                id: buttonRow

                Layout.alignment: Qt.AlignHCenter
                Layout.fillHeight: false
                visible: children.length > 0
                spacing: Theme.gapLarge
            }
        }

        IconButton {
            objectName: "Back"
            anchors { top: parent.top; right: parent.right; margins: Theme.padding }
            visible: dialog.canGoBack
            size: Theme.touch
            iconName: "close"
            onClicked: dialog.back()
        }
    }
}
