import QtQuick

// The part of the screen between its side cut-outs. A desktop window has none.
Item {
    id: area

    property real leftInset: 0
    property real rightInset: 0
    // Darkens the strips that are left over.
    property bool addMargins: false

    objectName: "SafeArea"
    x: leftInset
    width: parent.width - leftInset - rightInset
    height: parent.height

    Rectangle {
        objectName: "marginLeft"
        visible: area.addMargins
        x: -width
        width: area.leftInset
        height: area.height
        color: Qt.rgba(0, 0, 0, 0.75)
    }
    Rectangle {
        objectName: "marginRight"
        visible: area.addMargins
        x: area.width
        width: area.rightInset
        height: area.height
        color: Qt.rgba(0, 0, 0, 0.9)
    }
}
