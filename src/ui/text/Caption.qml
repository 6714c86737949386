import QtQuick
import Tavlo.Ui

Label {
    size: Theme.small
    color: Theme.quiet
}
