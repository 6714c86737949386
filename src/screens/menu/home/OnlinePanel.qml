import QtQuick
import Tavlo.Screens.Menu
import Tavlo.Ui

Page {
    id: root

    required property HubPage page

    titleId: "play_online"
    maximumWidth: 1648
    onBack: page.navigation.NavigateBack()

    Spacer {}
    EntryGrid { entries: root.page.entries; rowsShown: entries.online; firstIsMain: true }
    Spacer {}
}
