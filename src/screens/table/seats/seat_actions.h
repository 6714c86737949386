#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "core/seat.h"
#include "ui/lists/row_model.h"

namespace tavlo {

class PlayerTags;
class TableProfile;
struct ScreenContext;

struct SpectatorRow {
    Q_GADGET
    Q_PROPERTY(QString userId MEMBER userId)
    Q_PROPERTY(QString handle MEMBER handle)
    Q_PROPERTY(int avatar MEMBER avatar)

public:
    QString userId;
    QString handle;
    int avatar = 0;
};

// One who may be put on a seat from its menu.
struct CandidateRow {
    Q_GADGET
    Q_PROPERTY(QString userId MEMBER userId)
    Q_PROPERTY(QString handle MEMBER handle)

public:
    QString userId;
    QString handle;
};

// What the tags of an online table do when tapped: take a free seat, open whoever holds one, follow a seat's view,
// stand up, and for the host take robots, absent players and reservations off their seats. It also lists who watches.
class SeatActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The table screen owns it")
    Q_PROPERTY(tavlo::Rows* spectators READ Spectators CONSTANT)
    // By screen position.
    Q_PROPERTY(QList<bool> removable MEMBER removable NOTIFY changed)
    Q_PROPERTY(QList<bool> suggestible MEMBER suggestible NOTIFY changed)
    // The position whose seat menu is open, or -1.
    Q_PROPERTY(int menuPosition MEMBER menuPosition NOTIFY changed)
    Q_PROPERTY(bool offerMe MEMBER offerMe NOTIFY changed)
    Q_PROPERTY(bool offerRobot MEMBER offerRobot NOTIFY changed)
    Q_PROPERTY(tavlo::Rows* candidates READ Candidates CONSTANT)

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
    // The administrator's menus that fill an empty seat.
    void ConfigSugg(bool forceDisable);
    Q_INVOKABLE void OnSugg(int position);
    Q_INVOKABLE void SelectPlayer(const QString& userId, int position);
    Q_INVOKABLE void SelectMe(int position);
    Q_INVOKABLE void HideSugg();
    void UpdateSpectatorList();

signals:
    void changed();
    // The seat that the table is seen from has changed, so tags and table are to be drawn afresh.
    void perspectiveChanged();
    // The player has stood up.
    void stoodUp();
    // The seat menu has put this user, or "robot", on a seat.
    void playerSeated(const QString& userId);

private:
    Rows* Spectators() { return &spectators; }
    Rows* Candidates() { return &candidates; }
    void SetPerspective(Seat seat);

    const ScreenContext& context;
    PlayerTags& tags;
    TableProfile& profile;
    RowModel<SpectatorRow> spectators{&SpectatorRow::userId};
    RowModel<CandidateRow> candidates{&CandidateRow::userId};
    QList<bool> removable{false, false, false, false};
    QList<bool> suggestible{false, false, false, false};
    int menuPosition = -1;
    bool offerMe = false;
    bool offerRobot = false;
};

}  // namespace tavlo
