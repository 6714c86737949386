pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Menu
import Tavlo.Ui

Dialog {
    id: root

    required property NoticesPage page

    titleId: "notices_title"
    canGoBack: true
    cardWidth: 1280
    cardHeight: 800
    onBack: page.navigation.NavigateBack()

    RowList {
        objectName: "cards"
        model: root.page.cards
        delegate: ListRow {
            id: card

            required property int number
            required property string subject

            objectName: number

            Icon { name: "notifications"; color: Theme.brass }
            Label { objectName: "Subject"; Layout.fillWidth: true; text: card.subject; wraps: true }
            Button { objectName: "btn"; textId: "ok"; onClicked: root.page.Dismiss(card.number) }
        }
    }
}
