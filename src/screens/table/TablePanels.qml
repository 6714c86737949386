import QtQuick
import Tavlo.Screens.Shared
import Tavlo.Screens.Table
import Tavlo.Ui

// The panels that the navigator opens by name, over the table. Most tables open few of them, so each is made the
// first time that it is opened, from its component here (UIController::Build names them).
Item {
    id: root

    required property UIController screen

    readonly property Component pausePanel: Component {
        PausePanel {
            menu: root.screen.pause
            navigation: root.screen.navigation
            online: root.screen.online
            watching: root.screen.watching
        }
    }
    readonly property Component optionsPanel: Component {
        TableOptionsPanel {
            settings: root.screen.settings
            online: root.screen.online
            onBack: root.screen.navigation.NavigateBack()
        }
    }
    readonly property Component requestsPanel: Component {
        RequestsPanel {
            requests: root.screen.requests
            onBack: root.screen.navigation.NavigateBack()
        }
    }
    readonly property Component spectatorsPanel: Component {
        SpectatorsPanel {
            list: root.screen.spectators
            seats: root.screen.seats
            onBack: root.screen.navigation.NavigateBack()
        }
    }
    readonly property Component reportPanel: Component {
        ReportPanel {
            form: root.screen.report
            onBack: root.screen.navigation.NavigateBack()
        }
    }
    readonly property Component ratePanel: Component {
        RatePanel {
            rating: root.screen.rating
            onBack: root.screen.navigation.NavigateBack()
        }
    }
    readonly property Component profilePanel: Component {
        ProfilePanel {
            card: root.screen.card
            onBack: root.screen.navigation.NavigateBack()
        }
    }
    readonly property Component invitePanel: Component {
        InvitePanel {
            invitations: root.screen.invitations
            watching: root.screen.watching
            onBack: root.screen.navigation.NavigateBack()
        }
    }
    readonly property Component qrPanel: Component {
        QrPanel {
            invitations: root.screen.invitations
            onBack: root.screen.navigation.NavigateBack()
        }
    }
    readonly property Component connectionLostPanel: Component {
        ConnectionLostPanel {
            connection: root.screen.connection
            menu: root.screen.pause
        }
    }

    anchors.fill: parent

    StarCount {
        anchors { top: parent.top; right: parent.right; margins: Theme.padding }
        counter: root.screen.stars
    }
}
