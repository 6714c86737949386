import QtQuick
import Tavlo.Ui

// A name in a narrow place. It shrinks down to `smallest`, then takes a second line, and only then loses its end.
MarkupLabel {
    id: label

    property real fullSize: Theme.small
    property real smallest: 20
    readonly property real room: width - leftPadding - rightPadding
    readonly property real fitted: fullSize * room / Math.max(1, atFull.implicitWidth)

    size: Math.max(smallest, Math.min(fullSize, fitted))
    bold: true
    wraps: fitted < smallest
    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
    maximumLineCount: 2
    elide: Text.ElideRight

    MarkupLabel {
        id: atFull

        visible: false
        markup: label.markup
        size: label.fullSize
        bold: label.bold
    }
}
