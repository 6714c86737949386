pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Menu
import Tavlo.Ui

Page {
    id: root

    required property TournamentsPage page

    titleId: "tournaments"
    maximumWidth: 1500
    onBack: page.navigation.NavigateBack()

    RowList {
        objectName: "tournaments"
        model: root.page.cards.tournaments
        emptyId: "tournaments_empty"
        emptyIcon: "emoji_events"
        delegate: TournamentCard { onClicked: root.page.OpenTournament(model.id) }
    }
}
