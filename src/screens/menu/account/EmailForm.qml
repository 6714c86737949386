import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Menu
import Tavlo.Ui

// A card that is locked while its request is under way.
Dialog {
    required property EmailPage page

    enabled: !page.busy
    canGoBack: true
    onBack: page.navigation.NavigateBack()
}
