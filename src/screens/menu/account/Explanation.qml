import QtQuick
import QtQuick.Layouts
import Tavlo.Ui

// What a form or a prompt says under its title.
Label {
    Layout.fillWidth: true
    color: Theme.quiet
    centered: true
    wraps: true
}
