import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Shared
import Tavlo.Ui

Dialog {
    id: root

    required property ProfileCard card
    readonly property var facts: card.facts

    objectName: "PlayerProfile"
    canGoBack: true
    cardWidth: 1504
    spacing: Theme.padding

    buttons: [
        MainButton {
            objectName: "add"
            visible: root.card.canAdd
            textId: "add_friend"
            iconName: "person_add"
            size: Theme.body
            onClicked: root.card.SendRequest()
        },
        Pill {
            objectName: "request_sent_text"
            visible: root.card.requestSent
            textId: "request_sent"
            iconName: "schedule"
        },
        Button {
            objectName: "remove"
            visible: root.card.canRemove
            textId: "remove_friend"
            iconName: "person_remove"
            sound: "Click"
            onClicked: root.card.RemoveFriend()
        },
        Button {
            objectName: "report"
            visible: root.card.canReport
            textId: "report_player"
            iconName: "flag"
            onClicked: root.card.Report()
        },
        Button {
            objectName: "block"
            visible: root.card.canBlock
            pair: root.card.blockCaption
            iconName: root.card.lifts ? "lock_open" : "block"
            color: root.card.lifts ? Theme.unblock : Theme.block
            onClicked: root.card.Block()
        }
    ]

    RowLayout {
        spacing: Theme.margin

        Avatar {
            objectName: "avatar"
            number: root.facts.avatar
            size: 256

            RankBadge {
                objectName: "fire"
                anchors { right: parent.right; bottom: parent.bottom }
                rank: root.facts.rank
                size: Theme.touch
            }
        }

        ColumnLayout {
            spacing: Theme.gap

            MarkupLabel {
                objectName: "username"
                Layout.fillWidth: true
                Layout.rightMargin: Theme.touch
                markup: root.facts.username
                size: Theme.display
                bold: true
                shrinks: true
            }
            RowLayout {
                spacing: Theme.padding

                MarkupLabel { objectName: "stars"; markup: Tr.figure(root.facts.stars); size: Theme.large; bold: true }
                TextButton {
                    objectName: "ID"
                    text: "ID: " + root.facts.shortId
                    iconName: "content_copy"
                    sound: "Click"
                    onClicked: root.card.CopyId()
                }
                Caption { objectName: "mutual_friends"; visible: root.card.isFriend; pair: root.card.mutualFriends }
            }
            MarkupLabel {
                objectName: "bio"
                Layout.fillWidth: true
                pair: root.facts.bio
                color: Theme.quiet
                wraps: true
                maximumLineCount: 4
            }
        }
    }

    RowLayout {
        spacing: Theme.gap

        ProfileFigure { objectName: "total"; figure: root.facts.total; captionId: "card_matches"; iconName: "style" }
        ProfileFigure { objectName: "win"; figure: root.facts.win; captionId: "card_won"; iconName: "military_tech" }
        ProfileFigure { objectName: "seek"; figure: root.facts.seek; captionId: "seek_tr"; iconName: "bolt" }
        ProfileFigure { objectName: "lose"; figure: root.facts.lose; captionId: "card_left"; iconName: "directions_run" }
        ProfileFigure { objectName: "trophies"; figure: root.facts.trophies; captionId: "card_trophies"; iconName: "emoji_events" }
        ProfileFigure { objectName: "ethics"; figure: root.facts.ethics; captionId: "card_ethics"; iconName: "thumb_up" }
    }
}
