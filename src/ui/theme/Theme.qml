pragma Singleton
import QtQuick

// A night café: deep teal, brass and ivory. Sizes are canvas units.
// It imports nothing of ours, since two singletons that import their own module would depend on each other.
QtObject {
    readonly property color night: "#07141B"
    readonly property color panel: "#CC0B1A21"
    readonly property color sheet: "#11272F"
    readonly property color well: "#99040D12"
    readonly property color raised: "#1E4150"
    readonly property color felt: "#1F7A5C"
    readonly property color feltEdge: "#082A26"
    readonly property color brass: "#E8B54D"
    readonly property color brassShade: "#9A6F1C"
    readonly property color ink: "#2A1E05"
    readonly property color text: "#F6EFE0"
    readonly property color quiet: "#A9BDBE"
    readonly property color hairline: "#30F6EFE0"
    readonly property color highlight: "#14F6EFE0"
    readonly property color card: "#FFFBF2"
    readonly property color redSuit: "#C8312F"
    readonly property color blackSuit: "#1B2430"
    readonly property color cardBack: "#8E2B35"
    readonly property color alert: "#E5534B"
    readonly property color good: "#7FE08A"
    // Faces of buttons that refuse or accept, dark enough to carry ivory text.
    readonly property color danger: "#9A3B3B"
    readonly property color accept: "#2C7A55"
    // The profile card's button that blocks or bans, and that lifts either.
    readonly property color block: "#9A5C5C"
    readonly property color unblock: "#4B734B"

    readonly property color selected_tab_color: "#000000"
    readonly property color unselected_tab_color: "#323232"
    readonly property color win_ribbon_color: "#60BF65"
    readonly property color lose_ribbon_color: "#FF3434"
    readonly property color draw_ribbon_color: "#808080"
    // Behind the end panel. A rout is a loss by the game's special result.
    readonly property color winBeam: "#00F2FF"
    readonly property color routBeam: "#FF0000"
    readonly property color lossShade: "#400000"
    readonly property color routShade: "#590000"
    // Seats in lobby and history rows.
    readonly property color my_tag_color: "#408065"
    readonly property color player_tag_color: "#3F6A80"
    readonly property color inactive_color: "#712B2F"
    readonly property color robot_color: "#806A40"
    readonly property color empty_color: "#5C5C5C"
    readonly property color sit_color: "#2C6C43"
    // At the table: connection bars, a rating's stars, and the points of a match.
    readonly property color pingGood: "#8FF499"
    readonly property color pingFair: "#FFDD55"
    readonly property color pingPoor: "#FF6666"
    readonly property color pingUnlit: "#404040"
    readonly property color ratingLit: "#84FFC2"
    readonly property color ratingUnlit: "#4D4D4D"
    readonly property color starsGained: "#3D6237"
    readonly property color starsLost: "#BB6969"
    // A friend's presence, and the faces of moderation.
    readonly property color presenceTyping: "#8080BFFF"
    readonly property color presenceAtTable: "#80FFFF00"
    readonly property color presenceOnline: "#8000FF00"
    readonly property color presenceOffline: "#80FFFFFF"
    readonly property color rowSelected: "#3D7A57"
    readonly property color rowUnselected: "#292929"
    // Highlights in the list of conversations.
    readonly property color better_green: "#80FF80"
    readonly property color better_yellow: "#FFFF80"
    // The last hand of a match.
    readonly property color better_red: "#FF9999"

    // A tournament's bracket: the headers of the current round and of the others, and what a table's tap does.
    readonly property color roundCurrent: "#3E4E5A"
    readonly property color roundOther: "#1B2227"
    readonly property color tableEnter: "#2D592D"
    readonly property color tableLive: "#9C4F5C"
    readonly property color tableReplay: "#000000"
    readonly property color tableIdle: "#808080"

    // The buttons of the market's cards, and the tint of its first theme.
    readonly property color martUsed: "#404080"
    readonly property color martUse: "#406B80"
    readonly property color martLocked: "#808080"
    readonly property color martBuy: "#408060"
    readonly property color martFirstTheme: "#041E4D"

    // Arabic letters and emoji come from their own fonts by themselves.
    readonly property string fontFamily: "Noto Sans"
    readonly property string iconFamily: "Material Icons"
    readonly property int small: 28
    readonly property int body: 32
    readonly property int large: 40
    readonly property int heading: 48
    readonly property int display: 64
    readonly property int title: 96

    readonly property int gapSmall: 8
    readonly property int gap: 16
    readonly property int gapLarge: 24
    readonly property int padding: 32
    readonly property int margin: 48
    readonly property int radiusSmall: 16
    readonly property int radius: 24
    readonly property int radiusLarge: 32
    readonly property int line: 2
    readonly property int touch: 88

    // Milliseconds.
    readonly property int fast: 100
    readonly property int normal: 180
    readonly property int slow: 250

    readonly property real disabledOpacity: 0.45
    readonly property real pressedScale: 0.95
}
