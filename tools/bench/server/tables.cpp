/*
 * Seats simulated players at the server or at the relay, and times each move from its write to its
 * arrival at each seat. A table at the server is driven by replies: each one sets off the next
 * request, from sign-in through joining the room to listening. A table at the relay only has to be
 * greeted four times. The base class keeps the write times and matches arrivals to them by count,
 * so both kinds must report room frames only once everybody is seated. RunRelay is the other end
 * of the relay's tables.
 */
#include "bench/server/tables.h"

#include <unistd.h>

#include <QSysInfo>

#include <map>

#include "app/command_line.h"
#include "bench/server/sockets.h"
#include "common/commands.h"
#include "core/constants.h"
#include "core/ids.h"
#include "core/room_settings.h"
#include "core/user.h"
#include "platform/wire/messages.h"
#include "platform/wire/session.h"

namespace tavlo::tools {
namespace {

using namespace wire;

// Pads the number so that the id has the greatest length allowed: if that were 6, table 42 would
// be T00042. RoomId relies on this when it cuts the id off the end of the path.
QString TablePath(int table) { return r_col + QString("/T%1").arg(table, room_id_max_length - 1, 10, QChar('0')); }

// What a new player's game writes into its "Users" document on its first start: his id, the device it runs on, the
// items that everybody owns, and the handle that the player chooses before he may play online.
DocumentWrite FirstStartWrite(const AuthUser& user, const QString& handle) {
    return {DocumentWrite::Kind::Update,
            {"Users", user.id},
            {{"userId", user.id},
             {"gameVersion", GameVersion()},
             {"deviceId", QSysInfo::machineHostName()},
             {"deviceModel", QSysInfo::prettyProductName()},
             {"createdAt", user.createdAt},
             {"purchases", Value::ArrayUnion({"thmred_flames", "thmgarden", "thmgrey", "tabcaz", "tablgwood",
                                              "cards_classic", "cards_simple"})},
             {"handle", handle},
             {"handleLower", handle.toLower()},
             {"username", handle},
             {"oldUsername", "Unknown"}}};
}

class ServerTable : public LoadTable {
public:
    ServerTable(Sockets& sockets, quint16 port, int number, Tally& tally) : LoadTable(tally, number) {
        for (int seat = 0; seat < seatCount; ++seat) {
            channels[seat] = sockets.Connect(port);
            // The channels keep a bare `this`, so the table must stay where it is for as long as
            // the loop runs.
            channels[seat]->received = std::bind_front(&ServerTable::OnFrame, this, seat);
            // Both requests wait in the channel until it is open, and go out in this order.
            Send(seat, Hello{.title = "Zamrok"});
            Send(seat, SignInAnonymously{}, SignIn);
        }
        watcher = sockets.Connect(port);
        watcher->received = std::bind_front(&ServerTable::OnWatcherFrame, this);
        watcher->Send(Encode(Request{Other, Hello{.title = "Zamrok"}}));
        watcher->Send(Encode(Request{SignIn, SignInAnonymously{}}));
    }

    // The listen to the room is the last request of each seat, so four answers to it mean that all
    // is set up. The watcher must be signed in too, as WatchLobby sends its query next.
    bool IsSeated() const override { return answers[ListenToRoom] == seatCount && watcherSignedIn; }

    // The lobby as a player of one of the eight ranks is shown it.
    void WatchLobby() override {
        // Table 10 has rank 2 and asks for the bounds 5 and 10. The range widens with the rank,
        // from 7 and 8 up to 0 and 15.
        const int rank = number % 8;
        const TreeQuery lobby{"q", 7 - rank, rank + 8, lobby_limit};
        watcher->Send(Encode(Request{ListenToLobby, ListenToTree{r_col, lobby}}));
    }
    bool IsWatching() const override { return watching; }

    void KeepAlive() override {
        for (int seat = 0; seat < seatCount; ++seat) Send(seat, Ping{});
        watcher->Send(Encode(Request{Other, Ping{}}));
    }

private:
    // Serves as the id of a request, which its reply and its events bring back, and as the index
    // into `answers`. Ids repeat between seats, each of which has its own channel, and Other is
    // shared by all requests whose answers set nothing off.
    enum Step { SignIn = 1, Start, Card, Join, ListenToRoom, ListenToTalk, ListenToAccount, ListenToLobby, Other };

    void Write(Seat seat, Operation move) override { Send(seat.Index(), std::move(move)); }

    void Send(int seat, Operation operation, Step step = Other) {
        channels[seat]->Send(Encode(Request{step, std::move(operation)}));
    }

    void OnWatcherFrame(const QByteArray& frame) {
        const ServerMessage message = DecodeServerMessage(frame);
        const auto* reply = std::get_if<Reply>(&message);
        // Events of the lobby end here: they are decoded and then dropped.
        if (!reply) return;
        // Fatal at any time, unlike the refusal of a player's move.
        if (reply->error) throw std::runtime_error("Refused: " + reply->error.message.toStdString());
        watcherSignedIn = watcherSignedIn || reply->id == SignIn;
        watching = watching || reply->id == ListenToLobby;
    }

    void OnFrame(int seat, const QByteArray& frame) {
        const ServerMessage message = DecodeServerMessage(frame);
        if (const auto* reply = std::get_if<Reply>(&message)) return OnReply(seat, *reply);
        const auto* event = std::get_if<Event>(&message);
        // Room events before everybody is seated come from the seating. No move has been written
        // by then, so OnArrival would find no time for them.
        if (event && event->listener == ListenToRoom && IsSeated()) OnArrival(seat, frame.size());
    }

    void OnReply(int seat, const Reply& reply) {
        // A refused move is a lost one; a refusal before that leaves nothing to measure.
        if (reply.error && !IsSeated()) throw std::runtime_error("Refused: " + reply.error.message.toStdString());
        // How many seats have come this far, this one included.
        const int count = ++answers[reply.id];
        if (reply.id == SignIn) {
            const AuthUser user = ToSession(reply.value).user;
            ids[seat] = user.id;
            Send(seat, Commit{{FirstStartWrite(user, QString("Player %1").arg(number * seatCount + seat))}}, Start);
        }
        if (reply.id == Start) Send(seat, GetDocument{{"Users", ids[seat]}}, Card);
        // The room entry is the player's card as his own document gives it, which is what the server holds it to.
        if (reply.id == Card) {
            entries[seat] = User::FromDocument(ToDocument(reply.value).fields.AsMap(), {}).ShortDict();
        }
        // Waits for the fourth card, so that every id and entry is known before the first player
        // sits down.
        if (reply.id == Card && count == seatCount) SitDown(0);
        // One seat at a time: the first answer to Join seats player 1, the third seats player 3,
        // and the fourth lets all of them listen.
        if (reply.id == Join && count < seatCount) SitDown(count);
        if (reply.id == Join && count == seatCount) Listen();
    }

    // The host creates the room with its first deal; the others sit down in turn, and the last starts the match.
    void SitDown(int seat) {
        const QString& id = ids[seat];
        ValueMap update = seat == 0 ? game.Create(id, entries[0]) : game.SitDown(Seat(seat), id, entries[seat]);
        // Only the last of these five requests carries the id Join, so the next player waits for
        // the room itself. A refusal of any of them still throws, as the table is not seated yet.
        Send(seat, SetOnDisconnect{s_col + '/' + id, {}});
        Send(seat, SetOnDisconnect{o_col + '/' + id, Value::ServerTime()});
        Send(seat, SetTree{o_col + '/' + id, true});
        Send(seat, SetTree{s_col + '/' + id, RoomId()});
        Send(seat, UpdateTree{RoomPath(), std::move(update)}, Join);
    }

    void Listen() {
        for (int seat = 0; seat < seatCount; ++seat) {
            Send(seat, ListenToDocument{{"Users", ids[seat]}}, ListenToAccount);
            Send(seat, ListenToTree{c_col + '/' + RoomId()}, ListenToTalk);
            Send(seat, ListenToTree{RoomPath()}, ListenToRoom);
        }
    }

    QString RoomId() const { return RoomPath().right(room_id_max_length); }

    PerSeat<std::shared_ptr<Channel>> channels;
    PerSeat<QString> ids;
    PerSeat<ValueMap> entries;
    std::array<int, Other + 1> answers{};
    std::shared_ptr<Channel> watcher;
    bool watcherSignedIn = false;
    bool watching = false;
};

// The first frame of each seat names its table, and the relay sends it back as a welcome. Four
// welcomes make the table seated, and from then on each frame is a move.
class RelayTable : public LoadTable {
public:
    RelayTable(Sockets& sockets, quint16 port, int number, Tally& tally) : LoadTable(tally, number) {
        // The same match as at the server, whose seating the relay has no part in.
        game.Create(PlayerId(0), {});
        // The updates that these calls return are dropped: they only bring the local match to the
        // point where it can be played.
        for (int seat = 1; seat < seatCount; ++seat) game.SitDown(Seat(seat), PlayerId(seat), {});
        for (int seat = 0; seat < seatCount; ++seat) {
            channels[seat] = sockets.Connect(port);
            channels[seat]->received = [this, seat](const QByteArray& frame) {
                if (IsSeated()) return OnArrival(seat, frame.size());
                ++welcomed;
            };
            channels[seat]->Send(QByteArray::number(number));
        }
    }

    bool IsSeated() const override { return welcomed == seatCount; }

private:
    void Write(Seat seat, Operation move) override {
        // Encoded as a request to the server would be, so that the relay carries comparable
        // frames.
        channels[seat.Index()]->Send(Encode(Request{1, std::move(move)}));
    }

    // As long as one that the server gives.
    QString PlayerId(int seat) const {
        // Different for each player of the run: seat 2 of table 3 gets number 14.
        return QString("P%1").arg(number * seatCount + seat, user_id_max_length - 1, 10, QChar('0'));
    }

    PerSeat<std::shared_ptr<Channel>> channels;
    int welcomed = 0;
};

}  // namespace

void LoadTable::Move() {
    // The turn is played before the clock starts: a player's game knows its move before it writes it.
    auto [seat, update] = game.Next();
    UpdateTree move{RoomPath(), std::move(update)};
    written.push_back(std::chrono::steady_clock::now());
    // One arrival for each seat, the writer's own included.
    tally.expected += seatCount;
    Write(seat, std::move(move));
}

QString LoadTable::RoomPath() const { return TablePath(number); }

void LoadTable::OnArrival(int seat, qsizetype bytes) {
    // A seat's third arrival is measured from the third write. The counts and the times run on
    // through several calls of Load::Play, so they must not be cleared between them. `at` throws
    // if a frame comes that no write accounts for.
    const auto delay = std::chrono::steady_clock::now() - written.at(arrived[seat]++);
    tally.delays.push_back(std::chrono::duration_cast<Duration>(delay));
    tally.bytes += bytes;
}

std::unique_ptr<LoadTable> SeatAtServer(Sockets& sockets, quint16 port, int number, Tally& tally) {
    return std::make_unique<ServerTable>(sockets, port, number, tally);
}

std::unique_ptr<LoadTable> SeatAtRelay(Sockets& sockets, quint16 port, int number, Tally& tally) {
    return std::make_unique<RelayTable>(sockets, port, number, tally);
}

void RunRelay() {
    using Seats = std::vector<std::shared_ptr<Channel>>;
    Sockets sockets;
    // A map's entries stay in place when others are added, which the `table` pointers below depend
    // on.
    std::map<QByteArray, Seats> tables;
    const quint16 port = sockets.Listen([&](const std::shared_ptr<Channel>& channel) {
        // Weak, because a channel whose own handler held it by a shared pointer would never be
        // freed.
        channel->received = [&, self = std::weak_ptr(channel),
                             table = static_cast<Seats*>(nullptr)](const QByteArray& frame) mutable {
            if (!table) {
                table = &tables[frame];
                // The first frame goes back to its sender alone; later ones go to every seat of
                // the table, the sender included.
                return table->emplace_back(self)->Send(frame);
            }
            for (const auto& seat : *table) seat->Send(frame);
        };
    });
    // Host reads this line to learn the port.
    PrintLine("listening on ws://127.0.0.1:" + QByteArray::number(port));
    // A process whose parent ends is given another one, so a changed parent id ends the relay,
    // within about a second.
    for (const pid_t parent = getppid(); getppid() == parent;) sockets.RunFor(std::chrono::seconds(1));
}

}  // namespace tavlo::tools
