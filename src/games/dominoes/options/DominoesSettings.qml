import QtQuick
import QtQuick.Layouts
import Tavlo.Ui

RowLayout {
    spacing: Theme.gapLarge

    OptionGroup {
        textId: "scoring_and_seats"

        SelectorOption { objectName: "playerCount"; choices: ["2", "3", "two_teams"] }
        SliderOption { objectName: "score_limit"; from: 0; to: 1 }
        SliderOption { objectName: "hand_limit"; from: 1; to: 26 }
        SliderOption { objectName: "blank_score"; from: 0; to: 1 }
    }
}
