#pragma once

#include <QByteArray>

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "platform/wire/cbor.h"
#include "platform/wire/document.h"
#include "platform/wire/error.h"
#include "platform/wire/tree.h"
#include "platform/wire/voice.h"

// Everything that client and server say to each other; docs/protocol.md has the bytes. A message's number is its place
// in its variant, so new ones go at the end.
namespace tavlo::wire {

inline constexpr int protocolVersion = 1;
// The largest message that the server takes.
inline constexpr qsizetype maxRequestBytes = 1 << 20;

// Chosen by the client, counting up from 1. A listener goes by the id of the request that attached it.
// A request with `noReply` for an id is not answered.
using RequestId = std::int64_t;
inline constexpr RequestId noReply = 0;

// The first request of a connection. Answered with the configuration map.
struct Hello {
    int version = protocolVersion;
    QString title;
};
struct Ping {};

// These four are answered with a Session. Signing in as somebody else ends the connection's listeners.
struct SignInAnonymously {};
struct Resume {
    QString token;
};
struct SignInWithEmail {
    QString email;
    QString password;
    // The proof that the device was given at its last sign-in, or empty. An older client leaves it out.
    QString device = {};
};
struct LinkEmail {
    QString email;
    QString password;
};
struct RequestPasswordReset {
    QString email;
};

// Answered with a Document, of a missing one too.
struct GetDocument {
    DocumentPath path;
};
// Answered with a list of Documents.
struct QueryDocuments {
    DocumentQuery query;
};
// The listened value is the document's fields, or null.
struct ListenToDocument {
    DocumentPath path;
};
// One atomic batch.
struct Commit {
    std::vector<DocumentWrite> writes;
    std::vector<Precondition> preconditions = {};
    // For a write that may be sent again. The server keeps the highest `sequence` that it has committed for each user
    // and non-empty `origin`, and acknowledges one that is no higher without applying it.
    QString origin = {};
    std::int64_t sequence = 0;
};

// Answered with the node, or the query's result, in stored form.
struct ReadTree {
    QString path;
    std::optional<TreeQuery> query = {};
};
struct ListenToTree {
    QString path;
    std::optional<TreeQuery> query = {};
};
// Null removes.
struct SetTree {
    QString path;
    Value value;
};
// The keys are paths below `path`.
struct UpdateTree {
    QString path;
    ValueMap updates;
};
// A SetTree for when this connection ends. It replaces an earlier one for the same path.
struct SetOnDisconnect {
    QString path;
    Value value;
};
struct Unlisten {
    RequestId listener = 0;
};

struct CallFunction {
    QString name;
    ValueMap arguments;
};
// Answered with the configuration map.
struct FetchConfig {};
struct LogEvent {
    QString name;
    ValueMap parameters;
};

using Operation =
    std::variant<Hello, Ping, SignInAnonymously, Resume, SignInWithEmail, LinkEmail, RequestPasswordReset, GetDocument,
                 QueryDocuments, ListenToDocument, Commit, ReadTree, ListenToTree, SetTree, UpdateTree, SetOnDisconnect,
                 Unlisten, CallFunction, FetchConfig, LogEvent, JoinVoice, LeaveVoice, SendVoice>;

struct Request {
    RequestId id = noReply;
    Operation operation;
};

struct Reply {
    RequestId id = noReply;
    Error error = {};
    Value value = {};
};
// A listener's value starts as null. Its first event is sent even when the patch is empty, before the reply.
struct Event {
    RequestId listener = 0;
    Patch patch;
};
// The server has ended a listener, because its user may no longer read there.
struct ListenerEnded {
    RequestId listener = 0;
    Error error;
};
// Texts under "title", "body", "type" and "content".
struct Push {
    ValueMap data;
};
struct ConfigChanged {
    ValueMap values;
};

using ServerMessage =
    std::variant<Reply, Event, ListenerEnded, Push, ConfigChanged, VoiceJoined, VoiceLeft, VoiceHeard>;

// A frame that names its request but asks for nothing known, or with the wrong arguments. It deserves an answer.
struct MalformedRequest : DecodeError {
    MalformedRequest(RequestId id, const char* what) : DecodeError(what), id(id) {}

    RequestId id;
};

QByteArray Encode(const Request& request);
QByteArray Encode(const ServerMessage& message);
// Throws MalformedRequest, or a plain DecodeError for a frame that is no request at all.
Request DecodeRequest(const QByteArray& frame);
// Throws DecodeError. A memo that a reader keeps across frames spares it decoding again what it has decoded before.
ServerMessage DecodeServerMessage(const QByteArray& frame, CborMemo* memo = nullptr);

}  // namespace tavlo::wire
