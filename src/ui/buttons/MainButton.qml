import QtQuick
import Tavlo.Ui

// The one main action of a panel.
Button {
    main: true
}
