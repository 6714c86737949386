import QtQuick
import Tavlo.Ui

RotateTransform {
    property real size: Theme.touch

    implicitWidth: size
    implicitHeight: size
    speed: -360

    Image {
        anchors.fill: parent
        source: "spinner.svg"
    }
}
