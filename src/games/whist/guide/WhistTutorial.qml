import QtQuick
import Tavlo.Games.Common

// The pictures of "How to play". Cards are suit x 13 + rank: clubs, diamonds, spades, hearts; the ace is rank 0.
GuideArt {
    id: art

    piece: GuideCard {}
    states: [
        State {
            name: "Default"
            PropertyChanges { target: art; groups: [] }
        },
        // Partners opposite, 13 cards each.
        State {
            name: "tut_tab_0_0"
            PropertyChanges {
                target: art
                groups: [
                    { x: 0.5, y: 0.2, pieces: Array(13).fill(0), back: true, overlap: 0.87, captionId: "guide_partner" },
                    { x: 0.12, y: 0.3, pieces: Array(13).fill(0), back: true, overlap: 0.89, angle: 90 },
                    { x: 0.88, y: 0.3, pieces: Array(13).fill(0), back: true, overlap: 0.89, angle: -90 },
                    { x: 0.5, y: 0.8, pieces: [0, 4, 9, 12, 15, 23, 26, 30, 33, 37, 40, 47, 51], overlap: 0.62,
                      captionId: "guide_you" }
                ]
            }
        },
        // One card from each, and the king takes the trick.
        State {
            name: "tut_tab_0_1"
            PropertyChanges {
                target: art
                groups: [
                    { x: 0.5, y: 0.72, pieces: [48] },
                    { x: 0.75, y: 0.5, pieces: [40] },
                    { x: 0.5, y: 0.28, pieces: [51], marked: [0] },
                    { x: 0.25, y: 0.5, pieces: [42] }
                ]
            }
        },
        // Two diamonds are the shortest suit: the lowest call is five.
        State {
            name: "tut_tab_1_0"
            PropertyChanges {
                target: art
                groups: [
                    { x: 0.5, y: 0.5, pieces: [0, 5, 9, 16, 22, 26, 29, 33, 36, 39, 44, 47, 50], overlap: 0.62,
                      marked: [3, 4], caption: "2 + 3 = 5" }
                ]
            }
        },
        // The declarer leads the ace of spades: spades are trumps.
        State {
            name: "tut_tab_1_1"
            PropertyChanges {
                target: art
                groups: [
                    { x: 0.5, y: 0.3, pieces: [26], marked: [0] },
                    { x: 0.5, y: 0.75, pieces: [29, 33, 36, 38, 2, 18, 41], overlap: 0.5, shaded: [4, 5, 6] }
                ]
            }
        },
        // A diamond was led, so only the diamonds may be played.
        State {
            name: "tut_tab_2_0"
            PropertyChanges {
                target: art
                groups: [
                    { x: 0.5, y: 0.3, pieces: [19] },
                    { x: 0.5, y: 0.75, pieces: [2, 7, 16, 21, 24, 30, 35, 41, 46], overlap: 0.45,
                      shaded: [0, 1, 5, 6, 7, 8] }
                ]
            }
        },
        // With spades trumps, the three of spades beats the ace of diamonds.
        State {
            name: "tut_tab_2_1"
            PropertyChanges {
                target: art
                groups: [
                    { x: 0.5, y: 0.72, pieces: [24] },
                    { x: 0.75, y: 0.5, pieces: [25] },
                    { x: 0.5, y: 0.28, pieces: [28], marked: [0] },
                    { x: 0.25, y: 0.5, pieces: [13] }
                ]
            }
        },
        // Seven tricks called, seven taken.
        State {
            name: "tut_tab_3_0"
            PropertyChanges {
                target: art
                groups: [
                    { x: 0.5, y: 0.45, pieces: Array(7).fill(0), back: true, overlap: 0.55, caption: "7 / 7" }
                ]
            }
        },
        // All thirteen tricks: a seek.
        State {
            name: "tut_tab_3_1"
            PropertyChanges {
                target: art
                groups: [
                    { x: 0.5, y: 0.45, pieces: Array(13).fill(0), back: true, overlap: 0.62, caption: "13" }
                ]
            }
        }
    ]
}
