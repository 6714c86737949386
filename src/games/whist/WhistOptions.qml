import QtQuick
import Tavlo.Ui

OptionGroup {
    textId: "options_table"

    ToggleOption { objectName: "shade_cards" }
    ToggleOption { objectName: "curved_cards" }
    ToggleOption { objectName: "spaced_middles" }
    ToggleOption { objectName: "confirm_bid" }
}
