pragma ComponentBehavior: Bound
import QtQuick
import Tavlo.Screens.Menu
import Tavlo.Screens.Shared
import Tavlo.Ui

Page {
    id: root

    required property SharePage page

    titleId: "friends_share"
    maximumWidth: 1200
    onBack: page.navigation.NavigateBack()
    actions: Button {
        objectName: "link"
        visible: root.page.linkOffered
        textId: "friends_share_link"
        iconName: "link"
        sound: "Click"
        onClicked: root.page.ShareLink()
    }

    TextField {
        objectName: "search"
        iconName: "search"
        placeholderId: "friends_filter"
        text: root.page.searchText
        onTextEdited: root.page.ShareSearchOnChanged(text)
    }

    RowList {
        objectName: "friends"
        model: root.page.friends
        emptyId: "friends_share_none"
        emptyIcon: "group"
        delegate: PlayerLine {
            id: line

            onClicked: root.page.Pick(model.userId)

            PresenceLabel { objectName: "status"; presence: line.model.presence }
            Icon { name: "send"; directional: true; color: Theme.brass }
        }
    }
}
