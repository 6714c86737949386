import QtQuick

// Keeps `otherScroll` at the same share of its length as `scroll`. Two of these may point at each other.
QtObject {
    id: sync

    required property Flickable scroll
    required property Flickable otherScroll
    property bool syncHorizontal: false
    property bool syncVertical: true

    function follow(position, origin, content, extent) {
        const slack = view => Math.max(0, view[content] - view[extent]);
        if (slack(scroll) === 0)
            return;
        const target = otherScroll[origin] + slack(otherScroll) * (scroll[position] - scroll[origin]) / slack(scroll);
        // The echo of our own move is already in place.
        if (Math.abs(otherScroll[position] - target) > 0.5)
            otherScroll[position] = target;
    }

    readonly property Connections listener: Connections {
        target: sync.scroll

        function onContentXChanged() {
            if (sync.syncHorizontal)
                sync.follow("contentX", "originX", "contentWidth", "width");
        }
        function onContentYChanged() {
            if (sync.syncVertical)
                sync.follow("contentY", "originY", "contentHeight", "height");
        }
    }
}
