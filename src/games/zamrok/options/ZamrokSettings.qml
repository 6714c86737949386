import QtQuick
import QtQuick.Layouts
import Tavlo.Ui

RowLayout {
    spacing: Theme.gapLarge

    OptionGroup {
        textId: "scoring_and_seats"

        SelectorOption { objectName: "scoringSystem"; choices: ["count_cards", "card_points", "fifties"] }
        SelectorOption { objectName: "playerCount"; choices: ["2", "3", "4", "two_teams"] }
        SliderOption { objectName: "elimination" }
        ToggleOption { objectName: "penalties" }
    }
    OptionGroup {
        textId: "cards_and_melds"

        SliderOption { objectName: "card_sets" }
        SliderOption { objectName: "jokers" }
        SliderOption { objectName: "min_meld" }
        ToggleOption { objectName: "fixed_meld" }
    }
}
