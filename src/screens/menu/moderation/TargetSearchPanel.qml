pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Menu
import Tavlo.Ui

Page {
    id: root

    required property TargetSearch page

    titleId: "admin_add_users"
    maximumWidth: 1504
    onBack: page.navigation.NavigateBack()
    onVisibleChanged: visible ? input.forceActiveFocus() : input.clear()
    actions: MainButton { objectName: "Add List"; textId: "admin_add_list"; onClicked: root.page.AddList() }

    RowLayout {
        spacing: Theme.gap

        TextField {
            id: input

            objectName: "Search Input"
            iconName: "search"
            placeholderId: "friends_find_hint"
            onAccepted: root.page.Search(text)
        }
        Button {
            objectName: "Search btn"
            textId: "friends_search"
            sound: "Click"
            onClicked: root.page.Search(input.text)
        }
    }

    RowList {
        objectName: "results"
        model: root.page.results
        emptyId: root.page.searched ? "friends_not_found" : "friends_find_help"
        emptyIcon: "search"
        delegate: PlayerLine {
            id: line

            tappable: false
            color: model.selected ? Theme.rowSelected : Theme.rowUnselected

            Button {
                objectName: "add"
                textId: line.model.selected ? "admin_remove" : "admin_add"
                sound: "Click"
                onClicked: root.page.Toggle(line.model.userId)
            }
            IconButton {
                objectName: "remove"
                size: Theme.touch
                iconName: "close"
                sound: "Click"
                onClicked: root.page.Discard(line.model.userId)
            }
        }
    }
}
