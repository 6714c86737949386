pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Shared
import Tavlo.Screens.Table
import Tavlo.Ui

// "Share": friends to invite to the table, or to send the match that is being watched.
Dialog {
    id: root

    required property TableInvitations invitations
    required property bool watching

    objectName: "Share"
    titleId: watching ? "friends_share" : "invite_title"
    canGoBack: true
    cardWidth: 1200
    cardHeight: 920

    TextField {
        objectName: "search"
        Layout.fillWidth: true
        iconName: "search"
        placeholderId: "friends_filter"
        text: root.invitations.searchText
        onTextEdited: root.invitations.ShareSearchOnChanged(text)
    }

    RowList {
        objectName: "friends"
        model: root.invitations.friends
        emptyId: root.watching ? "friends_share_none" : "invite_none"
        emptyIcon: "group"
        delegate: ListRow {
            id: row

            required property string userId
            required property string handle
            required property int avatar
            required property string rank
            required property var presence
            required property bool sent

            objectName: userId
            tappable: !sent
            onClicked: root.invitations.Pick(userId)

            Avatar {
                objectName: "avatar"
                number: row.avatar
                size: Theme.touch

                RankBadge {
                    objectName: "rank_old"
                    anchors { right: parent.right; bottom: parent.bottom; rightMargin: -Theme.gapSmall }
                    rank: row.rank
                    size: 0.45 * parent.size
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0

                MarkupLabel { objectName: "username"; Layout.fillWidth: true; markup: row.handle; bold: true }
                PresenceLabel { objectName: "status"; presence: row.presence }
            }
            Icon {
                objectName: row.sent ? "sent" : "send"
                name: row.sent ? "done" : "send"
                directional: !row.sent
                color: row.sent ? Theme.good : Theme.brass
            }
        }
    }

    buttons: [
        Button {
            objectName: "all"
            visible: root.invitations.canInviteAll
            textId: "invite_all"
            iconName: "group_add"
            main: true
            onClicked: root.invitations.InviteAll()
        },
        Button {
            objectName: "link"
            visible: root.invitations.linkOffered
            textId: "friends_share_link"
            iconName: "link"
            onClicked: root.invitations.ShareLink()
        },
        Button {
            objectName: "qr"
            visible: !root.watching
            textId: "invite_qr"
            iconName: "crop_free"
            onClicked: root.invitations.ShowQr()
        }
    ]
}
