#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include <optional>

#include "screens/menu/play/seat_reservations.h"
#include "ui/lists/row_model.h"

namespace tavlo {

struct MenuContext;

struct HostSeat {
    Q_GADGET
    Q_PROPERTY(int seat MEMBER seat)
    Q_PROPERTY(int position MEMBER position)
    Q_PROPERTY(QString holder MEMBER holder)
    Q_PROPERTY(bool isMine MEMBER isMine)
    Q_PROPERTY(bool isRobot MEMBER isRobot)
    Q_PROPERTY(int avatar MEMBER avatar)

public:
    int seat = 0;
    // 0 bottom, 1 right, 2 top, 3 left.
    int position = 0;
    QString holder;
    bool isMine = false;
    bool isRobot = false;
    int avatar = 0;
};

// The small table on the host panel: each seat's chair, its field and its list of suggestions.
class SeatPicker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The host page owns its seats")
    Q_PROPERTY(tavlo::Rows* seats READ Seats CONSTANT)
    Q_PROPERTY(bool anyReserved READ AnyReserved NOTIFY changed)
    // The seat whose list is open, or -1, and which of "clear", "me" and "robot" it offers.
    Q_PROPERTY(int listSeat READ ListSeat NOTIFY changed)
    Q_PROPERTY(QStringList suggestions READ Suggestions NOTIFY changed)

public:
    explicit SeatPicker(const MenuContext& context);

    void FixSeatReservation();
    bool ListOpen() const { return sugg.IsValid(); }
    // The seats of the room to create.
    PerSeat<QString> Settle();

    // Takes a position on the screen; the others take a seat's number.
    Q_INVOKABLE void SelectSeat(int position);
    Q_INVOKABLE void ClearReservations();
    Q_INVOKABLE void OnSugg(int seat);
    Q_INVOKABLE void HideSugg();
    Q_INVOKABLE void TakeSuggestion(const QString& entry);
    Q_INVOKABLE void OnReservedPlayerChanged(int seat, const QString& typed);
    Q_INVOKABLE void OnReservedPlayerEndEdit();

signals:
    void changed();

private:
    struct Typing {
        Seat seat;
        QString text;
    };

    Rows* Seats() { return &rows; }
    bool AnyReserved() const { return reservations.AnyReserved(); }
    int ListSeat() const { return sugg.Index(); }
    QStringList Suggestions() const;

    void SelectPlayer(const QString& value, Seat seat);
    // From a position to its seat, or back.
    int Turned(int index) const;
    HostSeat Describe(Seat seat) const;
    void Redraw();

    const MenuContext& context;
    SeatReservations reservations;
    Seat sugg;
    std::optional<Typing> typing;
    RowModel<HostSeat> rows{&HostSeat::seat};
};

}  // namespace tavlo
