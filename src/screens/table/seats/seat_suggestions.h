#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "core/seat.h"
#include "ui/lists/row_model.h"

namespace tavlo {

struct ScreenContext;

// One who may be put on a seat from its menu.
struct CandidateRow {
    Q_GADGET
    Q_PROPERTY(QString userId MEMBER userId)
    Q_PROPERTY(QString handle MEMBER handle)

public:
    QString userId;
    QString handle;
};

// The menus with which an administrator, or anybody at an unlisted table, fills an empty seat: with themselves, a
// robot, or one of the room's watchers.
class SeatSuggestions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The table screen owns it")
    // By screen position.
    Q_PROPERTY(QList<bool> suggestible MEMBER suggestible NOTIFY changed)
    // The position whose seat menu is open, or -1.
    Q_PROPERTY(int menuPosition MEMBER menuPosition NOTIFY changed)
    Q_PROPERTY(bool offerMe MEMBER offerMe NOTIFY changed)
    Q_PROPERTY(bool offerRobot MEMBER offerRobot NOTIFY changed)
    Q_PROPERTY(tavlo::Rows* candidates READ Candidates CONSTANT)

public:
    explicit SeatSuggestions(const ScreenContext& context);

    // With `forceDisable` no seat offers its menu.
    void ConfigSugg(bool forceDisable);
    Q_INVOKABLE void OnSugg(int position);
    Q_INVOKABLE void SelectPlayer(const QString& userId, int position);
    Q_INVOKABLE void SelectMe(int position);
    Q_INVOKABLE void HideSugg();

signals:
    void changed();
    // The seat menu has put this user, or "robot", on the seat.
    void playerSeated(const QString& userId, tavlo::Seat seat);

private:
    Rows* Candidates() { return &candidates; }

    const ScreenContext& context;
    RowModel<CandidateRow> candidates{&CandidateRow::userId};
    QList<bool> suggestible{false, false, false, false};
    int menuPosition = -1;
    bool offerMe = false;
    bool offerRobot = false;
};

}  // namespace tavlo
