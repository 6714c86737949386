import QtQuick
import QtQml.Models
import Tavlo.Ui

// Pages side by side, one at a time, each as large as the scroller. A swipe turns one page, which snaps into place;
// in Arabic the first page is on the right. It shows `page` and reports, as `turned`, the page that a swipe settles on.
// Its pages are its children, or the delegates of a model.
ListView {
    id: scroller

    default property alias pages: pageModel.children
    property int page: 0
    // The page that the swipe under way started from.
    property int swipedFrom: 0

    signal turned(int page)

    // Goes to `page`, sliding there while it shows.
    function show(animated) {
        const shown = Math.max(0, Math.min(page, count - 1));
        if (animated) {
            slide(shown);
        } else {
            turning.stop();
            positionViewAtIndex(shown, ListView.Beginning);
        }
    }

    function slide(index) {
        turning.stop();
        const from = contentX;
        positionViewAtIndex(index, ListView.Beginning);
        if (from === contentX)
            return;
        turning.to = contentX;
        contentX = from;
        turning.start();
    }

    // Where a swipe ends up is settled here rather than by the view's own snapping and flinging, which in Arabic can
    // spring back from a fast swipe, and after one against the last page tell nothing until the fling is spent.
    function settle() {
        const start = itemAtIndex(swipedFrom);
        const moved = start ? contentX - start.x : 0;
        const next = start ? indexAt(start.x + width / 2 + Math.sign(moved) * width, contentY + height / 2) : -1;
        const settled = Math.abs(moved) > width / 6 && next >= 0 ? next : swipedFrom;
        slide(settled);
        if (settled !== page)
            turned(settled);
    }

    orientation: ListView.Horizontal
    maximumFlickVelocity: 0
    boundsBehavior: Flickable.StopAtBounds
    interactive: count > 1
    clip: true
    model: ObjectModel {
        id: pageModel
    }

    onPageChanged: show(visible)
    // A new model, even of as many pages, starts the view afresh.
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
    onDraggingChanged: {
        if (dragging)
            swipedFrom = Math.max(0, indexAt(contentX + width / 2, contentY + height / 2));
        else
            settle();
    }
    Component.onCompleted: show(false)

    Ease {
        id: turning

        target: scroller
        property: "contentX"
    }
}
