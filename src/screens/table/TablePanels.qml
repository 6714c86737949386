import QtQuick
import Tavlo.Screens.Shared
import Tavlo.Screens.Table
import Tavlo.Ui

// The panels that the navigator opens by name, over the table.
Item {
    id: root

    required property UIController screen

    anchors.fill: parent

    StarCount {
        anchors { top: parent.top; right: parent.right; margins: Theme.padding }
        counter: root.screen.stars
    }

    PausePanel {
        menu: root.screen.pause
        navigation: root.screen.navigation
        online: root.screen.online
        watching: root.screen.watching
    }
    TableOptionsPanel {
        settings: root.screen.settings
        online: root.screen.online
        onBack: root.screen.navigation.NavigateBack()
    }
    RequestsPanel {
        requests: root.screen.requests
        onBack: root.screen.navigation.NavigateBack()
    }
    SpectatorsPanel {
        list: root.screen.spectators
        seats: root.screen.seats
        onBack: root.screen.navigation.NavigateBack()
    }
    ReportPanel {
        form: root.screen.report
        onBack: root.screen.navigation.NavigateBack()
    }
    RatePanel {
        rating: root.screen.rating
        onBack: root.screen.navigation.NavigateBack()
    }
    ProfilePanel {
        card: root.screen.card
        onBack: root.screen.navigation.NavigateBack()
    }
    InvitePanel {
        invitations: root.screen.invitations
        watching: root.screen.watching
        onBack: root.screen.navigation.NavigateBack()
    }
    QrPanel {
        invitations: root.screen.invitations
        onBack: root.screen.navigation.NavigateBack()
    }
    ConnectionLostPanel {
        connection: root.screen.connection
        menu: root.screen.pause
    }
}
