import QtQuick
import Tavlo.Ui

OptionGroup {
    textId: "options_table"

    SelectorOption { objectName: "sorting"; iconName: "sort"; choices: ["sort_by_suit", "sort_by_rank", "sort_off"] }
    ToggleOption { objectName: "double_click"; iconName: "touch_app" }
}
