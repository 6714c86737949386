import QtQuick
import QtQuick.Layouts
import Tavlo.Ui

// The match settings of Whist and Hearts.
RowLayout {
    spacing: Theme.gapLarge

    OptionGroup {
        textId: "match_settings"

        SliderOption { objectName: "score_limit"; iconName: "flag" }
        SliderOption { objectName: "hand_limit"; iconName: "style" }
    }
}
