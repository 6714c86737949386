import QtQuick
import QtQuick.Layouts
import Tavlo.Ui

Rectangle {
    Layout.fillWidth: true
    implicitHeight: Theme.line
    color: Theme.highlight
}
