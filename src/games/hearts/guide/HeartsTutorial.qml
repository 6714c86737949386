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
        // Four players, 13 cards each.
        State {
            name: "tut_tab_0_0"
            PropertyChanges {
                target: art
                groups: [
                    { x: 0.5, y: 0.18, pieces: Array(13).fill(0), back: true, overlap: 0.87 },
                    { x: 0.12, y: 0.3, pieces: Array(13).fill(0), back: true, overlap: 0.89, angle: 90 },
                    { x: 0.88, y: 0.3, pieces: Array(13).fill(0), back: true, overlap: 0.89, angle: -90 },
                    { x: 0.5, y: 0.8, pieces: [2, 6, 11, 14, 20, 29, 37, 38, 39, 40, 44, 49, 51], overlap: 0.62,
                      captionId: "guide_you" }
                ]
            }
        },
        // Thirteen hearts at a point each, and the queen of spades at seven.
        State {
            name: "tut_tab_0_1"
            PropertyChanges {
                target: art
                groups: [
                    { x: 0.5, y: 0.3, pieces: [39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51], overlap: 0.7,
                      caption: "13 × 1" },
                    { x: 0.5, y: 0.75, pieces: [37], marked: [0], caption: "7" }
                ]
            }
        },
        // Four cards chosen to pass: the high spades and hearts.
        State {
            name: "tut_tab_1_0"
            PropertyChanges {
                target: art
                groups: [
                    { x: 0.5, y: 0.5, pieces: [2, 6, 11, 14, 20, 29, 37, 38, 39, 40, 44, 49, 51], overlap: 0.62,
                      marked: [6, 7, 8, 12] }
                ]
            }
        },
        // The first lead: no spade and no heart while a club or a diamond is in hand.
        State {
            name: "tut_tab_2_0"
            PropertyChanges {
                target: art
                groups: [
                    { x: 0.5, y: 0.5, pieces: [2, 6, 11, 14, 20, 29, 33, 38, 40, 44, 45, 49, 51], overlap: 0.62,
                      shaded: [5, 6, 7, 8, 9, 10, 11, 12] }
                ]
            }
        },
        // A club was led: the king of clubs takes the trick, queen of hearts and all.
        State {
            name: "tut_tab_2_1"
            PropertyChanges {
                target: art
                groups: [
                    { x: 0.5, y: 0.72, pieces: [8] },
                    { x: 0.75, y: 0.5, pieces: [50] },
                    { x: 0.5, y: 0.28, pieces: [2] },
                    { x: 0.25, y: 0.5, pieces: [12], marked: [0] }
                ]
            }
        },
        // One player took no point and is clean: that one scores 20, and the others lose what they took.
        State {
            name: "tut_tab_3_0"
            PropertyChanges {
                target: art
                groups: [
                    { x: 0.27, y: 0.25, pieces: [42, 47], overlap: 0.5, caption: "-2" },
                    { x: 0.73, y: 0.25, pieces: [37, 40, 51], overlap: 0.5, caption: "-9" },
                    { x: 0.27, y: 0.72, pieces: [39, 41, 43, 44, 45, 46, 48, 49, 50], overlap: 0.75, caption: "-9" },
                    { x: 0.73, y: 0.72, pieces: [6, 19], overlap: 0.5, marked: [0, 1], caption: "20" }
                ]
            }
        },
        // The totals after some hands, which always add up to nothing; the highest wins.
        State {
            name: "tut_tab_3_1"
            PropertyChanges {
                target: art
                groups: [
                    { x: 0.5, y: 0.2, pieces: [0], back: true, caption: "-32" },
                    { x: 0.2, y: 0.5, pieces: [0], back: true, caption: "-4" },
                    { x: 0.8, y: 0.5, pieces: [0], back: true, caption: "11" },
                    { x: 0.5, y: 0.78, pieces: [0], back: true, marked: [0], caption: "25" }
                ]
            }
        }
    ]
}
