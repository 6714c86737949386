import QtQuick
import QtQuick.Layouts

// Takes up the slack of a row or a column.
Item {
    Layout.fillWidth: parent instanceof RowLayout
    Layout.fillHeight: parent instanceof ColumnLayout
}
