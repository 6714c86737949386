import QtQuick
import Tavlo.Ui

// The motion of the whole game: Behavior on x { Ease {} }.
NumberAnimation {
    duration: Theme.normal
    easing.type: Easing.OutCubic
}
