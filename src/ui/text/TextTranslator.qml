import QtQuick
import Tavlo.Ui

// A text of the table, with capitals, a prefix and a suffix.
Label {
    property string prefix
    property string suffix
    property bool capetalizeALL: false
    property bool capitalizeFirstWord: false
    property bool capitalizeStarts: false

    text: prefix + Words.Capitalize(Tr.text(textId), capetalizeALL, capitalizeFirstWord, capitalizeStarts) + suffix
}
