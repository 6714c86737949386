import QtQuick
import QtQuick.Layouts

// A row in the middle of whatever room it gets, squeezed when that is too little.
Item {
    property alias spacing: row.spacing
    default property alias content: row.data

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    RowLayout {
        id: row

        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width)
    }
}
