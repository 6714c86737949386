import QtQuick

// The fan of cards or tiles that stands over a title's name.
VectorPicture {
    property string productName: "Zamrok"

    implicitWidth: 800
    implicitHeight: 500
    source: `qrc:/art/emblems/${productName.toLowerCase()}.svg`
}
