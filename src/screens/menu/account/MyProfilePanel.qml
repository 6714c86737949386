import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Menu
import Tavlo.Screens.Shared
import Tavlo.Ui

Page {
    id: root

    required property ProfilePage page

    titleId: "my_profile"
    maximumWidth: 1648
    onBack: page.navigation.NavigateBack()

    actions: [
        Button {
            objectName: "ID"
            iconName: "content_copy"
            text: `ID: ${root.page.shortId}`
            sound: "Click"
            onClicked: root.page.CopyMyID()
        },
        Button {
            objectName: "EmailConnect"
            iconName: "mail"
            textId: "email_account"
            onClicked: root.page.navigation.NavigateTo("EmailConnect")
        }
    ]

    Spacer {}
    Surface {
        Layout.fillWidth: true
        implicitHeight: 344

        RowLayout {
            anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }
            spacing: Theme.margin

            Avatar { objectName: "avatar"; number: root.page.avatar; size: 256 }
            ColumnLayout {
                Layout.maximumWidth: Infinity
                spacing: 0

                EditableText {
                    objectName: "username"
                    markup: root.page.fullHandle
                    size: Theme.display
                    bold: true
                    onClicked: root.page.EditUsername()
                }
                EditableText {
                    objectName: "bio"
                    markup: Tr.pick(root.page.bio)
                    size: Theme.large
                    color: Theme.quiet
                    wraps: true
                    onClicked: root.page.EditBio()
                }
                Label {
                    objectName: "message"
                    Layout.fillWidth: true
                    visible: text !== ""
                    pair: root.page.banNotice
                    color: Theme.alert
                    bold: true
                }
                Item { Layout.fillWidth: true }
            }
        }
    }
    Surface {
        Layout.fillWidth: true
        implicitHeight: 192

        RowLayout {
            anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }
            spacing: Theme.margin

            RankBadge { objectName: "masterRank"; rank: root.page.rank; size: 104 }
            ColumnLayout {
                objectName: "bar"
                spacing: Theme.gap

                RowLayout {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: Theme.gap

                    Label { objectName: "stars"; text: Tr.figure(root.page.starsText); size: Theme.large; bold: true }
                    InlineSprite { name: "star" }
                }
                ProgressBar {
                    objectName: "progress"
                    Layout.fillWidth: true
                    implicitHeight: Theme.padding
                    value: root.page.progress
                }
            }
            RankBadge { objectName: "nextMasterRank"; rank: root.page.nextRank; size: 104 }
        }
    }
    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.gapLarge

        ProfileFigure {
            objectName: "total"
            large: true
            iconName: "style"
            captionId: "my_matches"
            figure: Tr.number(root.page.total)
        }
        ProfileFigure {
            objectName: "win"
            large: true
            iconName: "emoji_events"
            captionId: "my_wins"
            figure: root.page.winShare
        }
        ProfileFigure {
            objectName: "seek"
            large: true
            iconName: "bolt"
            captionId: "my_feats"
            figure: Tr.number(root.page.seeks)
        }
        ProfileFigure {
            objectName: "lose"
            large: true
            iconName: "directions_run"
            captionId: "my_runs"
            figure: root.page.runShare
        }
    }
    Spacer {}
}
