import QtQuick
import Tavlo.Ui

// Points out a button whose page has never been opened.
Badge {
    objectName: "new"
    text: Tr.text("new")
    color: Theme.accept
}
