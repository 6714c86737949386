import QtQuick
import QtQuick.Layouts
import Tavlo.Ui

RowLayout {
    spacing: Theme.gapLarge

    OptionGroup {
        textId: "scoring_and_seats"

        SelectorOption { objectName: "scoringSystem"; choices: ["count_cards", "card_points", "fifties"] }
        SelectorOption { objectName: "playerCount"; choices: ["2", "3", "4", "two_teams"] }
        SliderOption { objectName: "elimination"; from: 0; to: 3 }
        ToggleOption { objectName: "penalties" }
    }
    OptionGroup {
        textId: "cards_and_melds"

        SliderOption { objectName: "card_sets"; from: 1; to: 4 }
        SliderOption { objectName: "jokers"; from: 0; to: 2 }
        SliderOption { objectName: "min_meld"; from: 30; to: 120 }
        ToggleOption { objectName: "fixed_meld" }
    }
}
