import QtQuick
import Tavlo.Ui

// Hearts always shades the cards that may not be played, so it has no switch for that.
OptionGroup {
    textId: "options_table"

    ToggleOption { objectName: "curved_cards" }
    ToggleOption { objectName: "spaced_middles" }
}
