import QtQuick
import Tavlo.Games.Common

// The pictures of "How to play". Cards are suit x 13 + rank: clubs, diamonds, spades, hearts; the ace is rank 0, and
// 200 is a joker.
GuideArt {
    id: art

    piece: GuideCard {}
    states: [
        State {
            name: "Default"
            PropertyChanges { target: art; groups: [] }
        },
        // The first player's fifteen cards, the deck and the pile.
        State {
            name: "tut_tab_0_0"
            PropertyChanges {
                target: art
                groups: [
                    { x: 0.38, y: 0.27, pieces: [0, 0, 0], back: true, overlap: 0.9 },
                    { x: 0.62, y: 0.27, pieces: [21] },
                    { x: 0.5, y: 0.75, pieces: [0, 1, 2, 9, 16, 17, 23, 29, 32, 36, 41, 42, 43, 50, 200],
                      overlap: 0.67, captionId: "guide_you" }
                ]
            }
        },
        // A hand to vote on.
        State {
            name: "tut_tab_0_1"
            PropertyChanges {
                target: art
                groups: [
                    { x: 0.27, y: 0.27, pieces: [200], captionId: "hak" },
                    { x: 0.73, y: 0.27, pieces: [0], back: true, captionId: "dak" },
                    { x: 0.5, y: 0.77, pieces: [0, 1, 2, 9, 16, 17, 23, 29, 32, 36, 41, 42, 43, 200], overlap: 0.67 }
                ]
            }
        },
        // A run, a set, and a joker standing for the six of spades.
        State {
            name: "tut_tab_1_0"
            PropertyChanges {
                target: art
                groups: [
                    { x: 0.5, y: 0.2, pieces: [41, 42, 43, 44], overlap: 0.5,
                      captionId: "zamrok_tut_MultiSubs_Title_1_0_0" },
                    { x: 0.27, y: 0.67, pieces: [6, 19, 32], overlap: 0.5,
                      captionId: "zamrok_tut_MultiSubs_Title_1_0_1" },
                    { x: 0.73, y: 0.67, pieces: [30, 200, 32], overlap: 0.5, marked: [1],
                      captionId: "zamrok_tut_MultiSubs_Title_1_0_2" }
                ]
            }
        },
        // 39 and 12 make the opening of 51.
        State {
            name: "tut_tab_1_1"
            PropertyChanges {
                target: art
                groups: [
                    { x: 0.5, y: 0.19, pieces: [21, 22, 23, 24], overlap: 0.5, caption: "9 + 10 + 10 + 10 = 39" },
                    { x: 0.5, y: 0.61, pieces: [3, 16, 29], overlap: 0.5, caption: "4 + 4 + 4 = 12" },
                    { x: 0.5, y: 0.93, pieces: [], caption: "39 + 12 = 51" }
                ]
            }
        },
        // Draw from the deck or the pile, then meld and discard.
        State {
            name: "tut_tab_2_0"
            PropertyChanges {
                target: art
                groups: [
                    { x: 0.38, y: 0.27, pieces: [0, 0, 0], back: true, overlap: 0.9 },
                    { x: 0.62, y: 0.27, pieces: [45], marked: [0] },
                    { x: 0.5, y: 0.77, pieces: [1, 2, 9, 16, 17, 23, 29, 32, 36, 43, 44, 46, 50, 200], overlap: 0.67 }
                ]
            }
        },
        // With three, four and five of hearts on the table, the six is a cover; the joker stays too.
        State {
            name: "tut_tab_2_1"
            PropertyChanges {
                target: art
                groups: [
                    { x: 0.5, y: 0.22, pieces: [41, 42, 43], overlap: 0.5 },
                    { x: 0.5, y: 0.72, pieces: [200, 44, 8, 22], overlap: 0.3, shaded: [0, 1] }
                ]
            }
        },
        // The card just discarded, taken as a fifty.
        State {
            name: "tut_tab_3_0"
            PropertyChanges {
                target: art
                groups: [
                    { x: 0.38, y: 0.4, pieces: [0, 0, 0], back: true, overlap: 0.9 },
                    { x: 0.62, y: 0.4, pieces: [19], marked: [0], caption: "50" }
                ]
            }
        },
        // Everything laid but one card, which is the last discard.
        State {
            name: "tut_tab_3_1"
            PropertyChanges {
                target: art
                groups: [
                    { x: 0.27, y: 0.22, pieces: [0, 1, 2, 3], overlap: 0.5 },
                    { x: 0.73, y: 0.22, pieces: [25, 38, 51], overlap: 0.5 },
                    { x: 0.5, y: 0.72, pieces: [47], marked: [0] }
                ]
            }
        },
        // What three cards left cost: a point each, or their values.
        State {
            name: "tut_tab_4_0"
            PropertyChanges {
                target: art
                groups: [
                    { x: 0.5, y: 0.3, pieces: [200, 39, 6], overlap: 0.3, caption: "1 + 1 + 1 = 3" },
                    { x: 0.5, y: 0.78, pieces: [], caption: "50 + 10 + 7 = 67" }
                ]
            }
        },
        // Totals against an elimination of 31: the second player is out.
        State {
            name: "tut_tab_4_1"
            PropertyChanges {
                target: art
                groups: [
                    { x: 0.5, y: 0.2, pieces: [0], back: true, caption: "12" },
                    { x: 0.2, y: 0.5, pieces: [0], back: true, shaded: [0], caption: "31" },
                    { x: 0.8, y: 0.5, pieces: [0], back: true, caption: "20" },
                    { x: 0.5, y: 0.78, pieces: [0], back: true, marked: [0], caption: "7" }
                ]
            }
        }
    ]
}
