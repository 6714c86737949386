import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Menu
import Tavlo.Ui

Page {
    id: root

    required property OptionsPage page

    titleId: "options"
    maximumWidth: groups.children.length > 1 ? 1824 : 1120
    onBack: page.navigation.NavigateBack()
    actions: Pill { objectName: "version"; text: root.page.version; textColor: Theme.quiet; size: Theme.small }

    Spacer {}

    ScrollColumn {
        Layout.maximumHeight: implicitHeight

        // The title's own group joins this row.
        RowLayout {
            id: groups

            objectName: "groups"
            spacing: Theme.gapLarge

            OptionGroup {
                textId: "options_general"

                DropDownOption { objectName: "language"; iconName: "translate"; choices: ["English", "العربية"] }
                SliderOption { objectName: "music"; iconName: "music_note" }
                SliderOption { objectName: "sound"; iconName: "volume_up" }
            }
        }
    }

    Spacer {}
}
