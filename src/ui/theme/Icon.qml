import QtQuick
import Tavlo.Ui

// A Material icon by its name: Icon { name: "settings" }.
Text {
    id: icon

    property string name
    property real size: Theme.heading
    // For icons that point along the reading direction, such as "arrow_back" and "send".
    property bool directional: false

    text: name
    textFormat: Text.PlainText
    color: Theme.text
    font.family: Theme.iconFamily
    font.pixelSize: Math.max(1, size)
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    transform: Scale {
        origin.x: icon.width / 2
        xScale: icon.directional && Tr.rtl ? -1 : 1
    }
}
