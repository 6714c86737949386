import QtQuick
import Tavlo.Ui

Label {
    size: Theme.heading
    bold: true
}
