import QtQuick
import Tavlo.Ui

Caption {
    // A PresenceStatus.
    required property var presence

    pair: presence.caption
    bold: presence.online
    color: presence.typing ? Theme.presenceTyping : !presence.online ? Theme.presenceOffline
                           : presence.atTable ? Theme.presenceAtTable : Theme.presenceOnline
}
