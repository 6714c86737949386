import QtQuick
import QtQuick.Layouts
import Tavlo.Screens.Menu
import Tavlo.Ui

// The delegate for a PlayerRow. Further children follow the handle.
ListRow {
    id: line

    required property var model

    objectName: model.userId
    tappable: true

    PlayerPortrait { number: line.model.avatar; rank: line.model.rank; crowned: line.model.crowned }
    MarkupLabel { objectName: "username"; Layout.fillWidth: true; markup: line.model.handle; bold: true }
}
