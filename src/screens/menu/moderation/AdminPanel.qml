pragma ComponentBehavior: Bound
import QtQuick
import Tavlo.Screens.Menu
import Tavlo.Ui

Page {
    id: root

    required property AdminPage page

    titleId: "admin_title"
    maximumWidth: 1600
    onBack: page.navigation.NavigateBack()
    actions: [
        Button {
            objectName: "clear List btn"
            textId: "admin_clear"
            iconName: "clear_all"
            sound: "Click"
            onClicked: root.page.ClearList()
        },
        MainButton {
            objectName: "Add User btn"
            textId: "admin_add_users"
            iconName: "person_add"
            onClicked: root.page.AddUsers()
        }
    ]

    TargetCard {
        summary: root.page.profile.summary
        tappable: true
        onClicked: root.page.navigation.NavigateTo("Target Profile")
    }

    Tabs {
        objectName: "use"
        tabs: ["admin_use_selected", "admin_use_list"]
        currentIndex: root.page.single ? 0 : 1
        onPicked: index => root.page.single = index === 0
    }

    RowList {
        objectName: "Users List"
        model: root.page.users
        delegate: PlayerLine {
            id: line

            highlighted: model.selected
            onClicked: root.page.Select(model.userId)

            IconButton {
                objectName: "remove"
                size: Theme.touch
                iconName: "close"
                sound: "Click"
                onClicked: root.page.Remove(line.model.userId)
            }
        }
    }
}
