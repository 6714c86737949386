pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Table
import Tavlo.Ui

// The host's list of those who ask to sit.
Dialog {
    id: root

    required property JoinRequests requests

    objectName: "Requests"
    titleId: "join_requests"
    canGoBack: true
    cardWidth: 1100
    cardHeight: 800

    RowList {
        model: root.requests.rows
        emptyId: "join_requests_none"
        emptyIcon: "event_seat"
        delegate: ListRow {
            id: row

            required property string userId
            required property string handle
            required property int avatar
            required property bool answered

            objectName: userId
            tappable: true
            onClicked: root.requests.profileTapped(userId)

            Avatar { objectName: "avatar"; number: row.avatar; size: Theme.touch }
            Label { objectName: "username"; Layout.fillWidth: true; text: row.handle; bold: true }
            Button {
                objectName: "delete"
                enabled: !row.answered
                iconName: "close"
                color: Theme.danger
                onClicked: root.requests.Answer(row.userId, false)
            }
            Button {
                objectName: "accept"
                enabled: !row.answered
                iconName: "check"
                color: Theme.accept
                onClicked: root.requests.Answer(row.userId, true)
            }
        }
    }
}
