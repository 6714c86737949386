import QtQuick
import QtQuick.Templates as T
import Tavlo.Ui

// Shows only when there is more to see.
T.ScrollBar {
    id: bar

    implicitWidth: Theme.gap
    implicitHeight: Theme.gap
    padding: 4
    minimumSize: 0.08
    visible: size < 1

    contentItem: Rectangle {
        radius: Theme.gapSmall
        color: bar.pressed ? Theme.brass : Theme.hairline
    }
}
