import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Menu
import Tavlo.Ui

// A market item: its picture, its title, and a button that buys it or puts it in use.
Surface {
    id: card

    required property var model
    property bool busy: false
    readonly property string state: model.state

    signal tapped
    signal explain

    objectName: String(model.icon)
    color: state === "used" ? Theme.raised : Theme.panel
    border.color: state === "used" ? Theme.brass : Theme.hairline

    ColumnLayout {
        anchors { fill: parent; margins: Theme.gap }
        spacing: Theme.gapSmall

        Item {
            objectName: "icon"
            Layout.fillWidth: true
            Layout.fillHeight: true

            MartPicture {
                anchors.fill: parent
                category: card.model.category
                icon: card.model.icon
            }
            IconButton {
                objectName: "info"
                anchors { top: parent.top; right: parent.right }
                visible: card.model.explained
                iconName: "info"
                onClicked: card.explain()
            }
        }
        Label {
            objectName: "title"
            Layout.fillWidth: true
            pair: card.model.title
            centered: true
            bold: true
        }
        Button {
            objectName: "button"
            Layout.fillWidth: true
            visible: card.state !== "owned"
            enabled: card.state !== "locked"
            opacity: card.busy && card.state === "forSale" ? Theme.disabledOpacity : 1
            color: card.state === "used" ? Theme.martUsed
                 : card.state === "use" ? Theme.martUse
                 : card.state === "locked" ? Theme.martLocked : Theme.martBuy
            textColor: Theme.text
            sprite: card.state === "forSale" ? "coin" : ""
            text: card.state === "used" ? Tr.text("mart_used")
                : card.state === "use" ? Tr.text("mart_use")
                : card.state === "locked" ? Tr.text("mart_locked") : Tr.number(card.model.price)
            onClicked: card.tapped()
        }
    }
}
