// Writes the fuzzers' first inputs, each made by the writer of the game itself, so that they start from what the
// readers are meant to read: `fuzz_corpus FOLDER` fills FOLDER/wire, FOLDER/room and FOLDER/recording.
#include <QDir>
#include <QFile>

#include "common/games.h"
#include "common/match_record.h"
#include "core/recordings/stream_writer.h"
#include "games/titles/titles.h"
#include "games/whist/recordings/recording_fixture.h"
#include "platform/base/prefs.h"
#include "platform/base/random.h"
#include "platform/wire/cbor.h"
#include "platform/wire/messages.h"
#include "platform/wire/tree.h"
#include "rooms/room.h"
#include "rooms/room_node.h"

namespace tavlo::fuzz {
namespace {

using namespace wire;

// Fixed, so that the times in the inputs do not change from run to run.
const Instant now(std::chrono::milliseconds(1'700'000'000'000));
const QString host = QStringLiteral("HostHostHostHostHostHostHost");
const QString guest = QStringLiteral("GuestGuestGuestGuestGuestGue");

// One counter numbers the files of all three folders, so names run on from `wire` into `room` and
// `recording` and no two files share a number.
class Corpus {
public:
    explicit Corpus(const QString& folder) : folder(folder) {}

    void Add(const QString& entry, const QByteArray& bytes) {
        // The result is not looked at, because a folder that could not be made shows up when the
        // file fails to open.
        QDir().mkpath(folder + '/' + entry);
        QFile file(QStringLiteral("%1/%2/%3").arg(folder, entry).arg(count++, 3, 10, QChar('0')));
        // A short write counts as a failure too, so no cut-off input is passed over. Nothing here
        // catches the exception, and the run ends at the first file that fails.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            throw std::runtime_error("cannot write " + file.fileName().toStdString());
        }
    }

private:
    QString folder;
    int count = 0;
};

// Every kind that a value can be, placeholders too.
Value EveryKind() {
    return ValueMap{{"0", ValueList{Value(), true, -1, std::numeric_limits<std::int64_t>::max(), "تاولو"}},
                    {"instant", Instant(std::chrono::milliseconds(1'700'000'000'123))},
                    {"later", ValueMap{{"at", Value::ServerTime()}, {"n", Value::Increment(2)}}},
                    {"sets", ValueList{Value::ArrayUnion({1, "a"}), Value::ArrayRemove({2}), Value::DeleteField()}}};
}

void AddMessages(Corpus& corpus) {
    const DocumentPath user{"Users", "u1"};
    const TreeQuery lobby{.orderBy = "q", .startAt = 0, .endAt = 57, .limit = 50};
    const std::vector<Operation> operations{
        Hello{.title = "zamrok"},
        Ping{},
        SignInAnonymously{},
        Resume{"token"},
        SignInWithEmail{"a@example.com", "secret"},
        LinkEmail{"a@example.com", "secret"},
        RequestPasswordReset{"a@example.com"},
        GetDocument{user},
        QueryDocuments{{"Users", "handleLower", DocumentQuery::Match::Prefix, "sa", 10, "u1", "u0"}},
        ListenToDocument{user},
        Commit{{{DocumentWrite::Kind::Set, user, EveryKind().AsMap()},
                {DocumentWrite::Kind::Merge, user, {{"a", 1}}},
                {DocumentWrite::Kind::Update, user, {{"a.b", Value::Increment(1)}}},
                {DocumentWrite::Kind::Delete, {"Reports", "r"}}},
               {{user, 3}},
               "origin",
               4},
        ReadTree{"r10/room"},
        ListenToTree{"r10", lobby},
        SetTree{"r10/room/0", ValueList{"deal", 1}},
        UpdateTree{"r10/room", {{"p/2", "u1"}, {"t", Value::ServerTime()}, {"u/u2", Value()}}},
        SetOnDisconnect{"s/u1", Value()},
        Unlisten{3},
        CallFunction{"sendNotification", {{"type", "message"}, {"content", "u1"}}},
        FetchConfig{},
        LogEvent{"match_end", {{"game", "hearts"}}},
        JoinVoice{"room"},
        LeaveVoice{},
        SendVoice{5, PackVoiceFrame("opus")},
    };
    // Each operation becomes a file of its own, with request ids counting up from 1 in the order
    // of the list. A new operation therefore belongs at the end if the earlier inputs are to keep
    // their bytes.
    for (RequestId id = 1; const Operation& operation : operations) corpus.Add("wire", Encode({id++, operation}));

    const std::vector<ServerMessage> messages{
        Reply{1, {}, EveryKind()},
        Reply{2, {ErrorCode::NotFound, "No such document"}},
        Reply{3, {}, ToValue(Document{"u1", ValueMap{{"handle", "Sam"}}, 7})},
        Event{4, Diff(Value(), EveryKind())},
        Event{4, {{{"0", "1"}, 5}, {{"later"}, Value::DeleteField()}}},
        ListenerEnded{4, {ErrorCode::Denied, "gone"}},
        Push{{{"title", "Sam"}, {"body", "hi"}, {"type", "message"}, {"content", "u1"}}},
        ConfigChanged{{{"vip", 3}}},
        VoiceJoined{"room", "u1"},
        VoiceLeft{"room", "u1"},
        VoiceHeard{"u1", 9, PackVoiceFrame("opus")},
    };
    for (const ServerMessage& message : messages) corpus.Add("wire", Encode(message));
    // A bare value, without a message around it.
    corpus.Add("wire", ToCbor(EveryKind()));
}

// A room as its creator and a guest wrote it, by updates of flat paths, stored as the server stores them and in the
// form in which listeners receive it.
ValueMap RoomOf(const GameRules& rules, Random& random) {
    Value stored;
    // Every key of an update is a path, such as `p/2`, that is split and put into the one tree, so
    // later writes add to earlier ones. Placeholders for the server's time are settled with `now`
    // on the way.
    const auto write = [&](const ValueMap& update) {
        for (const auto& [path, value] : update) PutNode(stored, ParseTreePath(path), ToStoredForm(value, now));
    };
    const Prefs prefs;
    ValueMap node = CreateRoomDict(rules, prefs, host, true, {}, now);
    // The deal goes into the node before it is written, so the room and its first hand arrive in a
    // single update, ahead of the players.
    AddFirstDeal(node, rules.StartFirstRound(node, random));
    write(node);
    const ValueMap shortMap{{"h", "Sam"}, {"a", 3}, {"s", 10}, {"p", 2}};
    // Both players join with the same short map, the creator in seat 0 and the guest in seat 2.
    for (const auto& [id, seat] : {std::pair{host, 0}, std::pair{guest, 2}}) {
        write(CreateJoinFields({}, {.userId = id, .shortMap = shortMap, .seat = Seat(seat)}));
    }
    return ToDeliveredForm(stored).AsMap();
}

// Rooms of each game at the start of a match, in the middle of a hand and at the end, with the game's byte first.
void AddRooms(Corpus& corpus) {
    // One generator serves all games in turn, so a game's cards also depend on what the games
    // before it drew. Adding a game in the middle changes the inputs of those after it.
    Random random(1);
    for (std::size_t game = 0; game < tools::allGames.size(); ++game) {
        const GameRules& rules = RulesOf(tools::allGames[game]);
        const ValueMap room = RoomOf(rules, random);
        const tools::TableSettings settings = tools::TableSettings::Defaults(rules);
        const tools::MatchRecord record = tools::PlayRobotMatch(rules, settings, random, 2);
        const std::span hands(record.hands);
        // The front and back of `hands` are taken without a check, so the robots' match must have
        // at least one hand.
        const Actions& last = record.hands.back().actions;
        // The second takes half of the first hand's actions, rounded down: 9 actions give 4. The
        // third passes every hand but the last as finished and the last with all its actions.
        const std::vector<ValueMap> moments{
            room,
            tools::NodeOf(settings, {}, std::span(hands.front().actions).first(hands.front().actions.size() / 2)),
            tools::NodeOf(settings, hands.first(hands.size() - 1), last),
        };
        for (const ValueMap& moment : moments) {
            // Starts from the full room and replaces only the top-level keys that the moment
            // brings, so the players and settings it leaves out remain. For the first moment this
            // changes nothing.
            ValueMap node = room;
            for (const auto& [key, value] : moment) node[key] = value;
            // An input that the reader refuses at once would lead the fuzzer nowhere, so this throws for one.
            Room("room", node, now);
            // The match is thrown away; it is made only to see that the node can be read.
            rules.CreateMatch(node);
            // The byte is the game's index in `tools::allGames`, so reordering that list changes
            // which game a stored input means.
            corpus.Add("room", char(game) + ToCbor(node));
        }
    }
}

void AddRecordings(Corpus& corpus) {
    using namespace test;
    corpus.Add("recording", StreamWriter::Write(GoodRecording()));
    // The smallest root: no commands, and a dictionary without its `KeyValuePairs` member.
    corpus.Add("recording", StreamWriter::Write(Recording({})));
    // Adds an entry to the dictionary, under key 1, so that the pairs are covered as well.
    corpus.Add("recording", StreamWriter::Write(Recording({Numbers(), Call(0, 7), PlayCard(0, 1)}, {{1, Players()}})));
}

}  // namespace
}  // namespace tavlo::fuzz

int main(int argc, char** argv) {
    using namespace tavlo::fuzz;
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_corpus FOLDER\n");
        return EXIT_FAILURE;
    }
    // The folder need not exist, since Add creates it. Files of the same name are overwritten, but
    // others from an earlier run stay.
    Corpus corpus(QString::fromLocal8Bit(argv[1]));
    // The order of these calls sets the file numbers, as they share the counter.
    AddMessages(corpus);
    AddRooms(corpus);
    AddRecordings(corpus);
    return EXIT_SUCCESS;
}
