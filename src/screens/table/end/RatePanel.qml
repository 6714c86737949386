pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Table
import Tavlo.Ui

Dialog {
    id: root

    required property RatingDialog rating

    objectName: "Rate"
    titleId: "rate_player"
    canGoBack: true
    cardWidth: 880
    buttons: MainButton {
        objectName: "submit"
        textId: "rate_send"
        onClicked: root.rating.SubmitRating()
    }

    ListRow {
        objectName: "player"
        tappable: true
        onClicked: root.rating.profileTapped(root.rating.userId)

        Avatar { objectName: "avatar"; number: root.rating.avatar }
        Label { objectName: "username"; Layout.fillWidth: true; text: root.rating.handle; size: Theme.large; bold: true }
    }
    Row {
        Layout.alignment: Qt.AlignHCenter

        Repeater {
            model: 5

            Tappable {
                id: star

                required property int index

                objectName: "star" + (index + 1)
                padding: Theme.gapSmall
                onClicked: root.rating.UpdateDisplayedRating(index + 1)
                contentItem: Icon {
                    name: "star"
                    size: 112
                    color: star.index < root.rating.currentRating ? Theme.ratingLit : Theme.ratingUnlit
                }
            }
        }
    }
    Label {
        objectName: "rating"
        Layout.fillWidth: true
        text: Tr.figure("(" + root.rating.currentRating + "/5)")
        color: Theme.quiet
        centered: true
    }
}
