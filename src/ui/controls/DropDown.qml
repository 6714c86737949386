pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavlo.Ui

// One choice of many. It shows `currentIndex` and reports picks. While open, its list is "choices" on the canvas.
Tappable {
    id: dropDown

    // Text ids or bilingual pairs; with `translated` off, texts shown as they are.
    property var choices: []
    property bool translated: true
    property int currentIndex: 0
    property bool open: false

    signal picked(int index)

    function captionOf(index) {
        return translated ? Tr.choice(choices[index]) : choices[index] ?? "";
    }

    text: captionOf(currentIndex)
    leftPadding: Theme.gapLarge
    rightPadding: Theme.gapLarge
    onClicked: open = true
    onVisibleChanged: open = false
    onEnabledChanged: open = false

    background: Surface {
        implicitWidth: 4.5 * Theme.touch
        implicitHeight: Theme.touch
        radius: Theme.radius
        color: Theme.well
        border.color: dropDown.open ? Theme.brass : dropDown.hovered ? Theme.quiet : Theme.hairline
    }

    contentItem: RowLayout {
        spacing: Theme.gapSmall

        Label {
            Layout.fillWidth: true
            text: dropDown.text
            shrinks: true
        }
        Icon {
            name: dropDown.open ? "expand_less" : "expand_more"
            color: Theme.brass
        }
    }

    Instantiator {
        active: dropDown.open
        delegate: ChoiceList {
            opener: dropDown
            captions: Array.from(dropDown.choices, (_, index) => dropDown.captionOf(index))
            currentIndex: dropDown.currentIndex
            visible: dropDown.open
            onDismissed: dropDown.open = false
            onPicked: index => {
                if (index !== dropDown.currentIndex)
                    dropDown.picked(index);
                dropDown.open = false;
            }
        }
    }
}
