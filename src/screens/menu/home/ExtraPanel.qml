pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Menu
import Tavlo.Ui

Page {
    id: root

    required property HubPage page

    titleId: "extra"
    maximumWidth: 1648
    onBack: page.navigation.NavigateBack()

    Spacer {}
    EntryGrid { entries: root.page.entries; rowsShown: entries.extra }
    Spacer {}

    Surface {
        objectName: "links"
        Layout.fillWidth: true
        implicitHeight: 160
        visible: root.page.entries.links.count > 0

        RowLayout {
            anchors { fill: parent; margins: Theme.gapSmall }
            spacing: Theme.gapSmall

            Repeater {
                model: root.page.entries.links

                NavButton {
                    required property var model

                    objectName: model.name
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                    textId: model.captionId
                    iconName: model.glyph
                    onClicked: root.page.entries.Activate(model.name)
                }
            }
        }
    }
}
