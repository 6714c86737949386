import QtQuick
import QtQuick.Layouts
import Tavlo.Ui

RowLayout {
    spacing: Theme.gapLarge

    OptionGroup {
        textId: "scoring_and_seats"

        SelectorOption { objectName: "playerCount"; choices: ["2", "3", "two_teams"] }
        SliderOption { objectName: "score_limit" }
        SliderOption { objectName: "hand_limit" }
        SliderOption { objectName: "blank_score" }
    }
}
