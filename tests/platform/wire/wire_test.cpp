/*
 * Checks the wire format from both ends: values become CBOR bytes and back, requests and events
 * keep their agreed form, and damaged input is refused with an exception. Live data is sent as
 * patches, where Diff finds the change between two values and ApplyPatch replays it on the
 * receiver's copy. The later tests cover what a request does to stored data: PlanUpdate and
 * PutNode change a tree of nodes, ApplyWrite a document. A single fixed instant stands for the
 * server's time, so that results can be compared exactly.
 */
#include <gmock/gmock.h>

#include "platform/base/random.h"
#include "platform/wire/cbor.h"
#include "platform/wire/messages.h"
#include "support/printers.h"

namespace tavlo {
namespace {

constexpr Instant now = FromUnixMs(1000);

// Few keys and few scalars, so that two draws have much in common.
Value RandomValue(Random& random, int depth = 0) {
    constexpr int deepest = 3;
    const ValueList scalars{Value(), true, INT64_MIN, INT64_MAX, "", "نرد", FromUnixMs(-62'135'596'800'000)};
    // Some keys look like list positions and one holds a slash, so patches must tell a map from a
    // list and keep a path's keys apart.
    const QStringList keys{"0", "1", "10", "a", "a/b"};
    // At depth 3 only scalars are drawn, which ends the recursion. Elsewhere 0 gives a scalar, 1 a
    // list, and 2 or 3 a map.
    const int kind = depth == deepest ? 0 : random.Range(0, 4);
    if (kind == 0) return scalars[random.Range(0, scalars.size())];
    Value container = kind == 1 ? Value(ValueList()) : Value(ValueMap());
    for (int left = random.Range(0, 4); left > 0; --left) {
        Value& child =
            kind == 1 ? container.EditList().emplace_back() : container.EditMap()[keys[random.Range(0, keys.size())]];
        child = RandomValue(random, depth + 1);
    }
    return container;
}

TEST(Wire, APatchCarriesAnyValueToAnyOther) {
    Random random(1);
    Value atServer;
    Value atClient;
    for (int i = 0; i < 5000; ++i) {
        const Value next = RandomValue(random);
        const QByteArray frame = wire::Encode(wire::Event{1, Diff(std::exchange(atServer, next), next)});
        ApplyPatch(atClient, std::get<wire::Event>(wire::DecodeServerMessage(frame)).patch);
        ASSERT_EQ(atClient, atServer);
    }
}

TEST(Wire, AGrownListTravelsAsItsNewItems) {
    // The path names position 2, one past the old end, and nothing is said of the two items that
    // stay.
    EXPECT_EQ(Diff(ValueMap{{"m", ValueList{1, 2}}}, ValueMap{{"m", ValueList{1, 2, 3}}}), (Patch{{{"m", "2"}, 3}}));
}

// These are the examples of docs/protocol.md, which other clients are written from.
TEST(Wire, MessagesHaveTheirDocumentedBytes) {
    EXPECT_EQ(wire::Encode(wire::Request{1, wire::Hello{.title = "Whist"}}).toHex(), "84010001655768697374");
    EXPECT_EQ(wire::Encode(wire::Request{7, wire::SetTree{"o/x", Value::ServerTime()}}).toHex(),
              "84070d636f2f78d8c9f6");
    EXPECT_EQ(wire::Encode(wire::Event{5, {{{"3", "12"}, 40}}}).toHex(), "83010581828261336231321828");
    EXPECT_EQ(wire::Encode(wire::Reply{7}).toHex(), "840007820060f6");
}

TEST(Wire, RefusesWhatIsNotExactlyOneValue) {
    // Cut short, of a reserved or unknown form, or of a kind that no value holds; the first is no bytes at all.
    const QList<QByteArray> refused =
        QByteArray(
            " 8201 0101 f93c00 4100 a10101 a16161 d8c860 d8ff01 61ff ff 1b8000000000000000 3b8000000000000000 "
            "3bffffffffffffffff 7b7fffffffffffffff 9b7fffffffffffffff 9f01 bf6161ff 1c 1f df01 f7 f818 f8ff fb "
            "5f41ff 7f6161ff 62c328 6261 bf01 9f c101 d9c86401")
            .split(' ');
    CborMemo memo;
    for (const QByteArray& hex : refused) {
        EXPECT_THROW(FromCbor(QByteArray::fromHex(hex)), DecodeError) << hex.toStdString();
        EXPECT_THROW(FromCbor(QByteArray::fromHex(hex), &memo), DecodeError) << hex.toStdString();
    }
    // One list more than the limit is refused, while exactly maxNesting of them around a number is
    // accepted.
    EXPECT_THROW(FromCbor(QByteArray(maxNesting + 1, '\x81') + '\x01'), DecodeError);
    EXPECT_EQ(FromCbor(QByteArray(maxNesting, '\x81') + '\x01').ToString(),
              QString(maxNesting, '[') + '1' + QString(maxNesting, ']'));
    EXPECT_EQ(FromCbor(QByteArray::fromHex("9f01bf616120ffff")), (ValueList{1, ValueMap{{"a", -1}}}));
    EXPECT_EQ(FromCbor(QByteArray::fromHex("d8c81903e8")), FromUnixMs(1000));
    EXPECT_EQ(FromCbor(QByteArray::fromHex("1800")), 0);
    // These are well-formed CBOR, so the refusal comes from the request layer.
    EXPECT_THROW(wire::DecodeRequest(ToCbor(ValueList{1, 99})), wire::MalformedRequest);
    EXPECT_THROW(wire::DecodeRequest(ToCbor(ValueList{1, 0, "one", "Whist"})), wire::MalformedRequest);
}

// A map is taken from the memo only where the very bytes that it was decoded from follow; all else is decoded anew.
TEST(Wire, AMemoSparesOnlyTheMapsWhoseBytesComeAgain) {
    const auto room = [](int seat, const QString& name) {
        ValueMap node{{"p", ValueMap{{"0", seat}, {"1", name}}}};
        for (int hand = 0; hand < 20; ++hand) node[QString::number(hand)] = "a hand of twenty";
        return Value(node);
    };
    CborMemo memo;
    const Value first = ValueMap{{"r1", room(1, "Ann")}, {"r2", room(2, "Bob")}, {"small", ValueMap{{"a", 1}}}};
    EXPECT_EQ(FromCbor(ToCbor(first), &memo), first);
    // The message holds six maps, counting the outer one and the "p" in each room.
    EXPECT_EQ(memo.Size(), 2) << "only maps large enough are kept";

    // A room that changed, and another that moved under the key of a room kept.
    const Value second = ValueMap{{"r1", room(1, "Ann")}, {"r2", room(2, "Bo")}, {"r3", room(1, "Ann")}};
    EXPECT_EQ(FromCbor(ToCbor(second), &memo), second);
    const Value third = ValueMap{{"r1", room(1, "Ann")}, {"r2", room(1, "Ann")}};
    EXPECT_EQ(FromCbor(ToCbor(third), &memo), third);
    // The cut falls in the last room, whose full bytes the memo knows, so the match has to stop at
    // the end of the input.
    EXPECT_THROW(FromCbor(ToCbor(third).chopped(1), &memo), DecodeError);

    // A kept map lies no deeper than a map may, wherever it comes again.
    const QByteArray deep = QByteArray(maxNesting - 2, '\x81') + ToCbor(ValueMap{{"r1", room(1, "Ann")}});
    EXPECT_THROW(FromCbor(deep), DecodeError);
    EXPECT_THROW(FromCbor(deep, &memo), DecodeError);
    const QByteArray fits = QByteArray(maxNesting - 3, '\x81') + ToCbor(ValueMap{{"r1", room(1, "Ann")}});
    EXPECT_EQ(FromCbor(fits, &memo), FromCbor(fits));
}

// An older client signs in by e-mail without a device's proof; nobody may add more than the proof.
TEST(Wire, ASignInByEmailMayLeaveItsDevicesProofOut) {
    const auto decoded = [](const ValueList& request) {
        return std::get<wire::SignInWithEmail>(wire::DecodeRequest(ToCbor(request)).operation);
    };
    EXPECT_EQ(decoded({1, 4, "a@b.c", "secret"}).device, "");
    EXPECT_EQ(decoded({1, 4, "a@b.c", "secret", "proof"}).device, "proof");
    EXPECT_THROW(decoded({1, 4, "a@b.c"}), wire::MalformedRequest);
    EXPECT_THROW(decoded({1, 4, "a@b.c", "secret", "proof", ""}), wire::MalformedRequest);
    EXPECT_THROW(wire::DecodeRequest(ToCbor(ValueList{1, 5, "a@b.c", "secret", "proof"})), wire::MalformedRequest);
}

TEST(Wire, ADamagedRequestDecodesOrThrows) {
    const ValueMap fields{{"a.b", Value::ArrayUnion({now, ValueMap{{"c", -1}}})}, {"d", Value::Increment(300)}};
    const wire::Commit commit{{{DocumentWrite::Kind::Update, {"Users", "ann"}, fields}}, {{{"Chats", "a_b"}, 9}}};
    const QByteArray frame = wire::Encode(wire::Request{1, commit});
    EXPECT_EQ(std::get<wire::Commit>(wire::DecodeRequest(frame).operation).writes[0].fields, fields);

    int refused = 0;
    for (qsizetype at = 0; at < frame.size(); ++at) {
        // No prefix of a frame is a whole request, so each cut must throw.
        EXPECT_THROW(wire::DecodeRequest(frame.left(at)), DecodeError);
        for (int byte = 0; byte <= UINT8_MAX; ++byte) {
            // A changed byte may still give a valid request, which is fine; an exception of
            // another type would escape and fail the test.
            try {
                wire::DecodeRequest(QByteArray(frame).replace(at, 1, QByteArray(1, char(byte))));
            } catch (const DecodeError&) {
                ++refused;
            }
        }
    }
    EXPECT_GT(refused, 0);
}

TEST(Wire, AnUpdateChangesTheTree) {
    struct Case {
        ValueMap update;
        Value delivered;
    };
    const Value before = ToStoredForm(ValueMap{{"n", ValueMap{{"p", ValueList{"a", "b"}}}}}, now);
    // Deleting position 0 leaves only 1, so the list is delivered as a map; once nothing is left,
    // the node itself is null. Deleting below the text "a" changes nothing. With both "p" and
    // "p/x" in one update, "p" is cleared and x survives.
    const std::vector<Case> cases{
        {{{"p/2", " "}, {"p/0", ""}}, ValueMap{{"p", ValueList{"", "b", " "}}}},
        {{{"p/0", Value()}}, ValueMap{{"p", ValueMap{{"1", "b"}}}}},
        {{{"p/0", Value()}, {"p/1", ValueMap()}}, Value()},
        {{{"p/0/below", Value()}}, ValueMap{{"p", ValueList{"a", "b"}}}},
        {{{"p/x", 1}, {"p", ValueMap()}}, ValueMap{{"p", ValueMap{{"x", 1}}}}},
        {{{"p", ValueMap{{"t", Value::ServerTime()}}}}, ValueMap{{"p", ValueMap{{"t", 1000}}}}},
    };
    for (const auto& [update, delivered] : cases) {
        Value root = before;
        for (const Change& change : PlanUpdate("n", update, now)) PutNode(root, change.path, change.value);
        EXPECT_EQ(ToDeliveredForm(root["n"]), delivered) << update;
    }
    // A trailing slash, a slash within a key, an increment and a path of eight keys are each
    // refused while planning, before the tree is touched.
    for (const ValueMap& bad : {ValueMap{{"p/", 1}}, ValueMap{{"p", ValueMap{{"a/b", 1}}}},
                                ValueMap{{"p", Value::Increment(1)}}, ValueMap{{"1/2/3/4/5/6/7/8", 1}}}) {
        EXPECT_THROW(PlanUpdate("n", bad, now), Refusal) << bad;
    }
}

TEST(Wire, AWriteChangesADocument) {
    using enum DocumentWrite::Kind;
    struct Case {
        DocumentWrite::Kind kind;
        Value old;
        ValueMap fields;
        ValueMap after;
    };
    const ValueMap x{{"x", 1}};
    const ValueMap addY{{"y", Value::Increment(2)}};
    // Set drops the fields it does not name, Merge reaches into nested maps, and Update replaces a
    // whole field unless a dotted path picks a part of it. An increment of a missing field starts
    // from 0, so y becomes 2, and x goes from 1 to 3. Deleting below a missing g does not create
    // it. A union adds 2 once although it is given twice, and a removal takes out both copies of
    // x.
    const std::vector<Case> cases{
        {Set, 5, {{"g", addY}}, {{"g", ValueMap{{"y", 2}}}}},
        {Merge, x, {{"f", addY}}, {{"f", ValueMap{{"x", 1}, {"y", 2}}}}},
        {Update, x, {{"f", addY}}, {{"f", ValueMap{{"y", 2}}}}},
        {Update, x, {{"f.x", Value::Increment(2)}}, {{"f", ValueMap{{"x", 3}}}}},
        {Update, x, {{"f.x", Value::DeleteField()}, {"g.x", Value::DeleteField()}}, {{"f", ValueMap()}}},
        {Update, 5, {{"f.t", Value::ServerTime()}, {"g", Value()}}, {{"f", ValueMap{{"t", now}}}, {"g", Value()}}},
        {Update, ValueList{x}, {{"f", Value::ArrayUnion({x, 2, 2})}}, {{"f", ValueList{x, 2}}}},
        {Update, ValueList{x, 2, x}, {{"f", Value::ArrayRemove({x})}}, {{"f", ValueList{2}}}},
    };
    for (const auto& [kind, old, fields, after] : cases) {
        EXPECT_EQ(ApplyWrite(ValueMap{{"f", old}}, {kind, {}, fields}, now), after) << fields;
    }
    EXPECT_THROW(ApplyWrite({}, {Update, {}, x}, now), Refusal);
    // The sum would not fit in 64 bits, so it is refused rather than wrapped.
    EXPECT_THROW(ApplyWrite(ValueMap{{"y", INT64_MAX}}, {Update, {}, addY}, now), Refusal);
}

}  // namespace
}  // namespace tavlo
