import QtQuick

// An achievement's trophy, of type 1 to 5.
VectorPicture {
    property int type: 1
    property bool earned: true
    property real size: 96

    implicitWidth: size
    implicitHeight: size
    source: `qrc:/art/trophies/${earned ? Math.max(1, Math.min(type, 5)) : 0}.svg`
}
