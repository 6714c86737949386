import QtQuick
import Tavlo.Ui

// A suit's sign with an ivory edge, so that it reads on dark panels too.
VectorPicture {
    // Clubs, diamonds, spades, hearts; nothing is shown for any other number.
    property int suit
    property real size: 64

    implicitWidth: size
    implicitHeight: size
    source: suit >= 0 && suit < 4 ? `qrc:/art/suits/${suit}.svg` : ""
}
