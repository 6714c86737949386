import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Menu
import Tavlo.Ui

Dialog {
    id: root

    required property WelcomePage page

    titleId: "tutorial_offer"
    iconName: "school"

    buttons: [
        Button {
            objectName: "no"
            Layout.preferredWidth: 4.5 * Theme.touch
            textId: "not_now"
            onClicked: root.page.navigation.NavigateBack()
        },
        MainButton {
            objectName: "yes"
            Layout.preferredWidth: 4.5 * Theme.touch
            visible: root.page.hasGuide
            textId: "tutorial_accept"
            onClicked: root.page.OpenGuide()
        }
    ]

    Explanation { textId: "tutorial_offer_hint" }
}
