/*
 * Translates between the protocol's records and CBOR frames. A record names its fields once, in
 * Fields, and both packing and unpacking are derived from that, so the two directions keep the
 * same order. A frame is a list that holds a request's id, if it is a request, then the record's
 * index in its variant, then its fields, with nested records as lists of their own. Decoding takes
 * these off in the same order and throws DecodeError for an unknown number, a wrong count of
 * fields or an unknown choice.
 */
#include "platform/wire/messages.h"

#include <span>
#include <tuple>
#include <type_traits>

#include "platform/wire/cbor.h"

namespace tavlo::wire {
namespace {

// const is stripped so that one overload of Fields serves both packing, which ties const
// references, and unpacking, which ties writable ones.
template <typename T, typename... Candidates>
concept OneOf = (std::same_as<std::remove_const_t<T>, Candidates> || ...);

// Each record's fields, in the order in which they travel.
auto Fields(OneOf<Error> auto& r) { return std::tie(r.code, r.message); }
auto Fields(OneOf<DocumentPath> auto& r) { return std::tie(r.collection, r.id); }
auto Fields(OneOf<DocumentWrite> auto& r) { return std::tie(r.kind, r.path, r.fields); }
auto Fields(OneOf<Precondition> auto& r) { return std::tie(r.path, r.version); }
auto Fields(OneOf<DocumentQuery> auto& r) {
    return std::tie(r.collection, r.field, r.match, r.value, r.limit, r.except, r.after);
}
auto Fields(OneOf<TreeQuery> auto& r) { return std::tie(r.orderBy, r.startAt, r.endAt, r.limit); }
auto Fields(OneOf<Change, SetTree, SetOnDisconnect> auto& r) { return std::tie(r.path, r.value); }
auto Fields(OneOf<Hello> auto& r) { return std::tie(r.version, r.title); }
// An empty tuple still makes these types Records; such a message travels as its number alone.
auto Fields(OneOf<Ping, SignInAnonymously, FetchConfig, LeaveVoice> auto&) { return std::tie(); }
auto Fields(OneOf<Resume> auto& r) { return std::tie(r.token); }
auto Fields(OneOf<SignInWithEmail> auto& r) { return std::tie(r.email, r.password, r.device); }
auto Fields(OneOf<LinkEmail> auto& r) { return std::tie(r.email, r.password); }

// How many of a record's last fields an older peer leaves out; they keep their defaults.
template <typename T>
constexpr std::size_t laterFields = 0;
// This is `device`. A list of two values is accepted and leaves it at its default, and a list of
// three fills it.
template <>
constexpr std::size_t laterFields<SignInWithEmail> = 1;
auto Fields(OneOf<RequestPasswordReset> auto& r) { return std::tie(r.email); }
auto Fields(OneOf<GetDocument, ListenToDocument> auto& r) { return std::tie(r.path); }
auto Fields(OneOf<QueryDocuments> auto& r) { return std::tie(r.query); }
auto Fields(OneOf<Commit> auto& r) { return std::tie(r.writes, r.preconditions, r.origin, r.sequence); }
auto Fields(OneOf<ReadTree, ListenToTree> auto& r) { return std::tie(r.path, r.query); }
auto Fields(OneOf<UpdateTree> auto& r) { return std::tie(r.path, r.updates); }
auto Fields(OneOf<Unlisten> auto& r) { return std::tie(r.listener); }
auto Fields(OneOf<CallFunction> auto& r) { return std::tie(r.name, r.arguments); }
auto Fields(OneOf<LogEvent> auto& r) { return std::tie(r.name, r.parameters); }
auto Fields(OneOf<Reply> auto& r) { return std::tie(r.id, r.error, r.value); }
auto Fields(OneOf<Event> auto& r) { return std::tie(r.listener, r.patch); }
auto Fields(OneOf<ListenerEnded> auto& r) { return std::tie(r.listener, r.error); }
auto Fields(OneOf<Push> auto& r) { return std::tie(r.data); }
auto Fields(OneOf<ConfigChanged> auto& r) { return std::tie(r.values); }
auto Fields(OneOf<JoinVoice> auto& r) { return std::tie(r.channel); }
auto Fields(OneOf<SendVoice> auto& r) { return std::tie(r.sequence, r.frame); }
auto Fields(OneOf<VoiceJoined, VoiceLeft> auto& r) { return std::tie(r.channel, r.user); }
auto Fields(OneOf<VoiceHeard> auto& r) { return std::tie(r.user, r.sequence, r.frame); }

// A client passes on error codes that it does not know.
bool IsKnown(ErrorCode) { return true; }
// Takes Set as the first kind and Delete as the last; one added outside these bounds would be
// refused on arrival.
bool IsKnown(DocumentWrite::Kind kind) {
    return kind >= DocumentWrite::Kind::Set && kind <= DocumentWrite::Kind::Delete;
}
bool IsKnown(DocumentQuery::Match match) {
    return match >= DocumentQuery::Match::Prefix && match <= DocumentQuery::Match::Contains;
}

// Fields is looked up where this concept stands, so an overload has to be declared above it to be
// found.
template <typename T>
concept Record = requires(T& record) {
    Fields(record);
};

template <typename T>
concept Sequence = requires(T& sequence) {
    sequence.emplace_back();
};

// Declared ahead because these and the functions for whole records call each other.
template <typename T>
Value Pack(const T& field);
template <typename T>
void Unpack(const Value& value, T& field);

ValueList PackFields(ValueList head, const Record auto& record) {
    // The fold over the comma runs from left to right, which keeps the fields in their travelling
    // order.
    std::apply([&](const auto&... field) { (head.push_back(Pack(field)), ...); }, Fields(record));
    return head;
}

template <Record T>
void UnpackFields(std::span<const Value> values, T& record) {
    auto fields = Fields(record);
    constexpr std::size_t all = std::tuple_size_v<decltype(fields)>;
    // Must come before the fold below, which would quietly ignore extra values and leave missing
    // fields at their defaults.
    if (values.size() > all || values.size() < all - laterFields<T>) throw DecodeError("wrong number of arguments");
    [[maybe_unused]] auto next = values.begin();
    // `next` moves in step with the fields. Once the values run out, the remaining fields are left
    // untouched.
    std::apply([&](auto&... field) { ((next != values.end() ? Unpack(*next++, field) : void()), ...); }, fields);
}

template <typename T>
Value Pack(const T& field) {
    if constexpr (Record<T>) {
        return PackFields({}, field);
    } else if constexpr (Sequence<T>) {
        ValueList items;
        for (const auto& item : field) items.push_back(Pack(item));
        return items;
    } else if constexpr (OneOf<T, std::optional<TreeQuery>>) {
        // Null stands for no query.
        return field ? Pack(*field) : Value();
    } else if constexpr (std::is_enum_v<T>) {
        // The enumerator's number is what travels, so renumbering one changes the protocol.
        return static_cast<int>(field);
    } else {
        return field;
    }
}

// One overload for each plain type that a field may have; a field of a new type needs its own
// here.
void Read(const Value& value, Value& field) { field = value; }
void Read(const Value& value, ValueMap& field) { field = value.AsMap(); }
void Read(const Value& value, QString& field) { field = value.AsText(); }
void Read(const Value& value, std::int64_t& field) { field = value.AsInteger(); }
void Read(const Value& value, int& field) { field = value.AsInt(); }

template <typename T>
void Unpack(const Value& value, T& field) {
    if constexpr (Record<T>) {
        UnpackFields(value.AsList(), field);
    } else if constexpr (Sequence<T>) {
        // Items are appended, so the field must start out empty, as it does in a freshly made
        // record.
        for (const Value& item : value.AsList()) Unpack(item, field.emplace_back());
    } else if constexpr (OneOf<T, std::optional<TreeQuery>>) {
        if (!value.IsNull()) Unpack(value, field.emplace());
    } else if constexpr (std::is_enum_v<T>) {
        field = static_cast<T>(value.AsInt());
        // The number is cast first and checked after, since IsKnown is chosen by the enum's type.
        // For an ErrorCode it accepts whatever comes.
        if (!IsKnown(field)) throw DecodeError("unknown choice");
    } else {
        Read(value, field);
    }
}

// A message is its number followed by its fields.
template <typename Variant>
QByteArray EncodeMessage(ValueList head, const Variant& message) {
    // The index is the type's position in the variant. Moving or inserting a type before others
    // renumbers them for both peers.
    head.emplace_back(message.index());
    return ToCbor(std::visit([&](const auto& record) { return PackFields(std::move(head), record); }, message));
}

template <typename Variant, std::size_t Number = 0>
Variant DecodeMessage(std::span<const Value> values) {
    if constexpr (Number == std::variant_size_v<Variant>) {
        throw DecodeError("unknown message");
    } else {
        // Tries the numbers from 0 upwards, one instantiation for each type. A list that starts
        // with 2 fails to match 0 and 1 and is unpacked as the third type. An empty list matches
        // none and ends at the throw above.
        if (values.empty() || values.front() != Number) return DecodeMessage<Variant, Number + 1>(values);
        std::variant_alternative_t<Number, Variant> record;
        UnpackFields(values.subspan(1), record);
        return record;
    }
}

}  // namespace

// The id goes first, so that a peer can read it without understanding the operation.
QByteArray Encode(const Request& request) { return EncodeMessage({Value(request.id)}, request.operation); }

QByteArray Encode(const ServerMessage& message) { return EncodeMessage({}, message); }

Request DecodeRequest(const QByteArray& frame) {
    // Checked before decoding, so an oversized frame costs no parsing.
    if (frame.size() > maxRequestBytes) throw DecodeError("the message is too large");
    const Value value = FromCbor(frame);
    // The span looks into `value`, which must stay alive until the record has been unpacked.
    const std::span<const Value> values = value.AsList();
    const RequestId id = value["0"].AsInteger();
    try {
        return {id, DecodeMessage<Operation>(values.subspan(1))};
    } catch (const DecodeError& error) {
        // From here on the id is known, so the failure carries it and can be answered as that
        // request's. A DecodeError thrown earlier leaves as it is.
        throw MalformedRequest(id, error.what());
    }
}

ServerMessage DecodeServerMessage(const QByteArray& frame, CborMemo* memo) {
    // The memo helps only if the same one is passed for successive frames; requests are decoded
    // without one.
    const Value value = FromCbor(frame, memo);
    return DecodeMessage<ServerMessage>(value.AsList());
}

}  // namespace tavlo::wire
