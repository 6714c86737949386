import QtQuick
import Tavlo.Games.Common
import Tavlo.Games.Dominoes

// The pictures of "How to play". A tile is 10a + b, with 7 for the blank; in a line a shows on the left and b on the
// right, and a double lies across the line.
GuideArt {
    id: art

    piece: Item {
        id: piece

        required property var modelData
        readonly property int code: modelData.number
        readonly property bool across: modelData.turned && Math.floor(code / 10) !== code % 10

        // Upright and lying tiles share a line's middle.
        width: across ? 144 : 72
        height: 144

        Rectangle {
            anchors.centerIn: parent
            width: face.width + 12
            height: face.height + 12
            rotation: face.rotation
            radius: 24
            color: "#E8B54D"
            visible: piece.modelData.marked
        }
        TileFace {
            id: face

            anchors.centerIn: parent
            width: 72
            height: 144
            code: piece.code
            faceUp: piece.modelData.faceUp
            rotation: piece.across ? 90 : 0
            tint: piece.modelData.shaded ? "#BFBFBF" : "white"
        }
    }
    states: [
        State {
            name: "Default"
            PropertyChanges { target: art; groups: [] }
        },
        // Two halves, from blank to six; a double has the same twice.
        State {
            name: "tut_tab_0_0"
            PropertyChanges {
                target: art
                groups: [
                    { x: 0.5, y: 0.3, pieces: [72, 15, 53, 46], overlap: -0.5 },
                    { x: 0.5, y: 0.72, pieces: [77, 33, 66], overlap: -0.5, marked: [0, 1, 2] }
                ]
            }
        },
        // Two players: seven tiles each, and fourteen in the boneyard.
        State {
            name: "tut_tab_0_1"
            PropertyChanges {
                target: art
                groups: [
                    { x: 0.5, y: 0.25, pieces: Array(14).fill(0), back: true, overlap: 0.45, caption: "14" },
                    { x: 0.5, y: 0.74, pieces: [61, 54, 33, 72, 26, 35, 74], overlap: -0.2, captionId: "guide_you" }
                ]
            }
        },
        // The double six opens the first hand.
        State {
            name: "tut_tab_1_0"
            PropertyChanges {
                target: art
                groups: [
                    { x: 0.5, y: 0.3, pieces: [66], marked: [0] },
                    { x: 0.5, y: 0.74, pieces: [55, 44, 23, 71], overlap: -0.2, shaded: [0, 1, 2, 3] }
                ]
            }
        },
        // The ends are 6 and 5: the five and four fits the right one.
        State {
            name: "tut_tab_1_1"
            PropertyChanges {
                target: art
                groups: [
                    { x: 0.5, y: 0.3, pieces: [63, 33, 35], turned: true },
                    { x: 0.5, y: 0.74, pieces: [21, 54, 13], overlap: -0.2, marked: [1], shaded: [0, 2] }
                ]
            }
        },
        // Nothing fits a 4 or a 2: draw from the boneyard.
        State {
            name: "tut_tab_2_0"
            PropertyChanges {
                target: art
                groups: [
                    { x: 0.5, y: 0.25, pieces: [41, 16, 62], turned: true },
                    { x: 0.3, y: 0.74, pieces: [35, 55, 73], overlap: -0.2, shaded: [0, 1, 2] },
                    { x: 0.78, y: 0.74, pieces: [0, 0, 0, 0], back: true, overlap: 0.5 }
                ]
            }
        },
        // Fives at both ends and none left: the line is blocked, and the lighter hand wins.
        State {
            name: "tut_tab_2_1"
            PropertyChanges {
                target: art
                groups: [
                    { x: 0.5, y: 0.22, pieces: [53, 31, 15], turned: true },
                    { x: 0.28, y: 0.72, pieces: [24, 67], overlap: -0.2, shaded: [0, 1], caption: "12" },
                    { x: 0.72, y: 0.72, pieces: [11, 23], overlap: -0.2, marked: [0, 1], caption: "7" }
                ]
            }
        },
        // The winner scores the pips left in the other hands.
        State {
            name: "tut_tab_3_0"
            PropertyChanges {
                target: art
                groups: [
                    { x: 0.2, y: 0.42, pieces: [64, 32], overlap: -0.2, caption: "15" },
                    { x: 0.5, y: 0.42, pieces: [51], caption: "6" },
                    { x: 0.8, y: 0.42, pieces: [77], caption: "0 / 25" }
                ]
            }
        },
        // A target of 51 or 101.
        State {
            name: "tut_tab_3_1"
            PropertyChanges {
                target: art
                groups: [
                    { x: 0.5, y: 0.4, pieces: [66, 55], overlap: -0.2, marked: [0, 1], caption: "51 / 101" }
                ]
            }
        }
    ]
}
