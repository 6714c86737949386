#pragma once

#include "screens/menu/play/seat_picker.h"
#include "screens/menu/shell/menu_page.h"

namespace tavlo {

// 4 to 15 characters, blanks included, and no bad word.
bool RoomNameValid(const QString& text);

// The name, the settings and the seats of a new online table.
class HostPage : public tavlo::MenuPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The menu owns its pages")
    Q_PROPERTY(tavlo::SeatPicker* seats READ Seats CONSTANT)
    Q_PROPERTY(QString roomName MEMBER roomName NOTIFY roomNameChanged)
    Q_PROPERTY(bool roomNameValid READ HasValidName NOTIFY roomNameChanged)
    // The ranks that the host may demand: none above their own.
    Q_PROPERTY(QStringList ranks MEMBER ranks NOTIFY ranksChanged)

public:
    explicit HostPage(MenuShell& shell);

    void Start() override;
    void OnLeft(const QString&) override { seats.HideSugg(); }
    bool OnBack() override;

    Q_INVOKABLE void OnChangeRoomName(const QString& text);
    Q_INVOKABLE void CreateTable();

signals:
    void roomNameChanged();
    void ranksChanged();

private:
    SeatPicker* Seats() { return &seats; }
    bool HasValidName() const { return RoomNameValid(roomName); }
    int MinTime() const;
    int MaxTime() const;

    void LimitRanks();

    SeatPicker seats{context};
    QString roomName;
    QStringList ranks;
};

}  // namespace tavlo
