import QtQuick
import Tavlo.Screens.Table
import Tavlo.Ui

// The buttons over the table in play. The games lay out around them, so they keep their corner in Arabic.
Panel {
    id: root

    required property UIController screen

    objectName: "HUD"
    LayoutMirroring.enabled: false

    Row {
        x: Theme.padding
        y: Theme.padding
        spacing: Theme.gap

        IconButton {
            objectName: "pause"
            iconName: root.screen.online ? "menu" : "pause"
            onClicked: root.screen.pause.Pause()
        }
        IconButton {
            objectName: "scores"
            iconName: "leaderboard"
            onClicked: root.screen.navigation.NavigateTo("Scores")
        }
        IconButton {
            objectName: "refresh"
            visible: root.screen.online
            enabled: root.screen.canRefresh
            // It is off during every move, which would make it blink all through a match.
            opacity: 1
            iconName: "refresh"
            onClicked: root.screen.Refresh()
        }
        IconButton {
            objectName: "share"
            // Old recordings from the device are not shared.
            visible: root.screen.invites || root.screen.watching && root.screen.playback.shareable
            iconName: "share"
            onClicked: root.screen.invitations.OpenInvitationMenu()
        }
        IconButton {
            objectName: "showPlayback"
            visible: root.screen.playback.started && !root.screen.playback.open
            iconName: "slideshow"
            onClicked: root.screen.playback.Trig()
        }
    }
    MicButton {
        id: mic

        x: root.width - width - Theme.padding
        y: Theme.padding
        visible: root.screen.online
        microphone: root.screen.mic
        comm: root.screen.comm
    }
    ChatControls {
        anchors { right: mic.left; rightMargin: Theme.gap; top: mic.top }
        visible: root.screen.online
        chat: root.screen.chat
        comm: root.screen.comm
    }
    // Below the top tag, where it hides neither the viewer's hand nor the middle of the table.
    PlaybackBar {
        x: (root.width - width) / 2
        y: 232
        width: Math.min(1200, root.width - 2 * 248)
        playback: root.screen.playback
    }
}
