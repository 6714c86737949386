import QtQuick
import QtQuick.Layouts
import Tavlo.Ui

Label {
    Layout.fillWidth: true
    Layout.topMargin: Theme.gapSmall
    Layout.bottomMargin: Theme.gapSmall
    color: Theme.brass
    bold: true
}
