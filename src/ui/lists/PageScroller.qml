import QtQuick
import QtQml.Models
import Tavlo.Ui

// Pages side by side, one at a time, each as large as the scroller. A swipe turns one page, which snaps into place;
// in Arabic the first page is on the right. It shows `page` and reports, as `turned`, the page that a swipe settles on.
ListView {
    id: scroller

    default property alias pages: pageModel.children
    property int page: 0

    signal turned(int page)

    // Goes to `page`, sliding there while it shows.
    function show(animated) {
        turning.stop();
        const from = contentX;
        positionViewAtIndex(Math.max(0, Math.min(page, count - 1)), ListView.Beginning);
        if (!animated || from === contentX)
            return;
        turning.to = contentX;
        contentX = from;
        turning.start();
    }

    orientation: ListView.Horizontal
    snapMode: ListView.SnapOneItem
    boundsBehavior: Flickable.StopAtBounds
    interactive: count > 1
    clip: true
    model: ObjectModel {
        id: pageModel
    }

    onPageChanged: show(visible)
    // A new model of as many pages moves the view back to its first.
    onModelChanged: show(false)
    // Each page takes the scroller's size before the view places it.
    onCountChanged: {
        for (let i = 0; i < pages.length; ++i) {
            pages[i].width = Qt.binding(() => scroller.width);
            pages[i].height = Qt.binding(() => scroller.height);
        }
        show(false);
    }
    // The view learns the length of its row as it places the pages.
    onContentWidthChanged: if (!moving) show(false)
    onWidthChanged: show(false)
    onVisibleChanged: if (visible) show(false)
    // Its pages change sides, and the view must find its page again.
    onEffectiveLayoutDirectionChanged: show(false)
    onMovementEnded: {
        const settled = indexAt(contentX + width / 2, contentY + height / 2);
        if (settled >= 0 && settled !== page)
            turned(settled);
    }
    Component.onCompleted: show(false)

    Ease {
        id: turning

        target: scroller
        property: "contentX"
    }
}
