#pragma once

#include <QVariantList>

#include "core/s.h"
#include "core/texts/text.h"
#include "rooms/room.h"
#include "screens/menu/shell/menu_page.h"
#include "ui/lists/row_model.h"

namespace tavlo {

class PlayerProfilePage;

// How a seat of a listed room looks.
enum class LobbySeatTone { Empty, Sit, Robot, Mine, Player, Gone };

// One room of the lobby. Its seats are maps of "label", "tone" (a LobbySeatTone) and "shown".
struct LobbyRow {
    Q_GADGET
    Q_PROPERTY(QString roomId MEMBER roomId)
    Q_PROPERTY(tavlo::Text name MEMBER name)
    Q_PROPERTY(tavlo::Text subtitle MEMBER subtitle)
    Q_PROPERTY(int score MEMBER score)
    Q_PROPERTY(int mode MEMBER mode)
    Q_PROPERTY(QString rank MEMBER rank)
    Q_PROPERTY(int speed MEMBER speed)
    Q_PROPERTY(int textChat MEMBER textChat)
    Q_PROPERTY(bool voice MEMBER voice)
    Q_PROPERTY(bool locked MEMBER locked)
    Q_PROPERTY(bool spectate MEMBER spectate)
    Q_PROPERTY(bool deletable MEMBER deletable)
    Q_PROPERTY(QVariantList seats MEMBER seats)

public:
    QString roomId;
    Text name;
    Text subtitle;
    // Of a title whose rows show them; -1 otherwise.
    int score = -1;
    int mode = -1;
    QString rank;
    int speed = 0;     // 0 slow, 1 medium, 2 fast.
    int textChat = 0;  // 0 off, 1 phrases, 2 free text.
    bool voice = false;
    bool locked = false;  // Seats only by an accepted request.
    bool spectate = false;
    bool deletable = false;
    QVariantList seats;

    bool operator==(const LobbyRow&) const = default;
};

// The speed of a table by its time for a turn: up to 5 s is fast, from 10 s on it is slow.
int SpeedOf(qint64 byoyomi);

// The lobby: the rooms that gather players, sorted with those of friends first.
// Rows are updated in place, so that a change to one room touches one row.
class LobbyPage : public tavlo::MenuPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The menu owns its pages")
    Q_PROPERTY(tavlo::Rows* rooms READ Rooms CONSTANT)

public:
    LobbyPage(MenuShell& shell, PlayerProfilePage& profiles);

    void OnOpened() override;
    void OnUncovered() override { OnOpened(); }
    void OnLeft(const QString& newTop) override;

    void RefreshLobby(const std::vector<RoomPtr>& rooms);

    Q_INVOKABLE void TapRoom();
    Q_INVOKABLE void TapSeat(const QString& roomId, int seat);
    Q_INVOKABLE void Spectate(const QString& roomId);
    Q_INVOKABLE void Delete(const QString& roomId);

private:
    Rows* Rooms() { return &rows; }

    LobbyRow RowOf(const Room& room, const QString& userId, bool admin) const;
    QVariantMap SeatOf(const Room& room, Seat seat, bool sitsHere, bool excluded) const;
    void AnnounceAcceptance(const Room& room, const QString& userId);
    int FriendsAt(const Room& room) const;
    RoomPtr Listed(const QString& roomId) const;
    bool MayJoin(const Room& room);
    void Join(const Room& room, Seat seat, Text failure);

    PlayerProfilePage& profiles;
    RowModel<LobbyRow> rows{&LobbyRow::roomId};
    std::vector<RoomPtr> listed;
    // A room's row is worked out once for each version of the room, and again only for another viewer.
    struct Decoded {
        RoomPtr room;
        QString userId;
        bool admin = false;
        LobbyRow row;
        int refresh = 0;  // The latest that listed the room.
    };
    const LobbyRow& RowFor(const RoomPtr& room);
    QHash<QString, Decoded> decoded;
    int refreshes = 0;
    QSet<QString> acceptedRooms;
};

}  // namespace tavlo
