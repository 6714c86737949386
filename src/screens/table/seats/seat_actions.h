#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "core/seat.h"

namespace tavlo {

class PlayerTags;
class TableProfile;
struct ScreenContext;

// What the tags of an online table do when tapped: take a free seat, open whoever holds one, follow a seat's view,
// stand up, and for the host take robots, absent players and reservations off their seats.
class SeatActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The table screen owns it")
    // By screen position.
    Q_PROPERTY(QList<bool> removable MEMBER removable NOTIFY changed)

public:
    SeatActions(const ScreenContext& context, PlayerTags& tags, TableProfile& profile);

    void ShowUserProfile(int position);
    // -1 returns to the table's own view.
    void SpectateSeat(int position);
    void StandUp();
    Q_INVOKABLE void RemoveFromTable(int position);
    Q_INVOKABLE void OpenProfile(const QString& userId);

    // With `forceDisable` no seat offers its remove button.
    void ConfigRemoveButtons(bool forceDisable);

signals:
    void changed();
    // The seat that the table is seen from has changed, so tags and table are to be drawn afresh.
    void perspectiveChanged();
    // The player has stood up.
    void stoodUp();

private:
    void SetPerspective(Seat seat);

    const ScreenContext& context;
    PlayerTags& tags;
    TableProfile& profile;
    QList<bool> removable{false, false, false, false};
};

}  // namespace tavlo
