import QtQuick
import Tavlo.Ui

// A rank's letter on its disc. "G" and "X" burn, and "Ω" has an emblem of its own.
Item {
    id: badge

    // "D" to "Ω"; empty shows "-".
    property string rank
    property real size: 56
    readonly property color rankColor: rank === "X" ? "#00C0FF" : Kit.RankColor(rank)
    readonly property bool burns: rank === "G" || rank === "X"

    implicitWidth: size
    implicitHeight: size

    Image {
        id: flame

        objectName: "anim"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -0.1 * badge.size }
        visible: badge.burns
        width: (badge.rank === "X" ? 1.4 : 1.3) * badge.size
        height: (badge.rank === "X" ? 1.62 : 1.5) * badge.size
        source: !badge.burns ? "" : badge.rank === "X" ? "flame_blue.svg" : "flame_gold.svg"
        transformOrigin: Item.Bottom

        // It flares when it appears and then rests, so that a still screen draws nothing.
        SequentialAnimation on scale {
            running: flame.visible
            loops: 3
            alwaysRunToEnd: true

            NumberAnimation { to: 1.08; duration: Theme.slow; easing.type: Easing.InOutSine }
            NumberAnimation { to: 1; duration: Theme.slow; easing.type: Easing.InOutSine }
        }
    }

    Image {
        objectName: "omega"
        anchors.centerIn: parent
        visible: badge.rank === "Ω"
        width: 1.45 * badge.size
        height: width
        source: badge.rank === "Ω" ? "emblem.svg" : ""
    }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        // The lowest rank's brown would vanish on the night colour.
        color: badge.rank === "D" ? "#E4D3B4" : Theme.night
        border.width: Math.max(Theme.line, badge.size / 20)
        border.color: badge.rank === "Ω" ? Theme.brass : badge.rankColor
    }

    GradientText {
        anchors.fill: parent
        visible: badge.rank === "X"
        text: letter.text
        font: letter.font
        topLeftColor: "#0080FF"
        topRightColor: "#00FFFF"
        bottomLeftColor: "#0040FF"
        bottomRightColor: "#00C0FF"
    }

    Label {
        id: letter

        objectName: "rank"
        anchors.centerIn: parent
        visible: badge.rank !== "X"
        text: badge.rank === "" ? "-" : badge.rank
        size: 0.58 * badge.size
        color: badge.rankColor
        bold: true
    }
}
