/*
 * Checks that recorded matches are read from their binary stream, and that damaged or hostile
 * streams end in DecodeError. Good streams come from StreamWriter, by way of SampleRecording or
 * Recording, while Bytes spells out records by hand. RecordedMatch::Read is tested on whole
 * recordings, ReadObjectStream on bare object graphs.
 */
#include <gtest/gtest.h>

#include "core/recordings/object_stream.h"
#include "core/recordings/recorded_match.h"
#include "core/recordings/stream_writer.h"

namespace tavlo {
namespace {

using namespace test;

// A stream spelled out byte by byte, for records that our writer would never make.
struct Bytes {
    // The methods append here and return the same object, so calls can be chained. The bytes must
    // be copied out within the same expression when the chain starts from a temporary.
    QByteArray out;
    Bytes& U8(quint8 byte) {
        out.append(static_cast<char>(byte));
        return *this;
    }
    Bytes& I32(qint32 number) {
        // Writes the lowest byte first: 5000, or 0x1388, becomes 88 13 00 00. The cast to unsigned
        // gives a negative number its two's complement bytes, so -1 is four times ff.
        for (int i = 0; i < 4; ++i) U8(static_cast<quint8>(static_cast<quint32>(number) >> (8 * i)));
        return *this;
    }
    Bytes& Str(const char* text) {
        // The length takes a single byte here, so the text must stay below 128 characters; a set
        // high bit would mean that more of the length follows.
        U8(static_cast<quint8>(strlen(text)));
        out.append(text);
        return *this;
    }
    Bytes& Header(qint32 root = 1) { return U8(0).I32(root).I32(-1).I32(1).I32(0); }
    Bytes& ObjectArray(qint32 id, qint32 length) { return U8(16).I32(id).I32(length); }
    Bytes& Ref(qint32 id) { return U8(9).I32(id); }
    Bytes& End() { return U8(11); }
};

ObjPtr SampleRecording() {
    std::vector<qint32> deck(52);
    for (int i = 0; i < 52; ++i) deck[i] = i;
    // With the command's name at index 0, the four names take 1 to 4, the numbers 5 to 8 and the
    // ids 9 to 12. This is why the test below finds "me" at index 10.
    const ObjPtr players =
        Command(QStringLiteral("players"), {Str("Ann"), Str("Bo"), Str("Cy"), Str("Di"), Int(1), Int(2), Int(3), Int(4),
                                            Str("a"), Str("me"), Str("CPU"), Str("CPU")});
    return Recording({Command(QStringLiteral("numbers"), {Ints(deck)}),
                      Command(QStringLiteral("name"), {Int(1), Int(7)}), Command(QStringLiteral("destroy"))},
                     {{0, players}});
}

TEST(ObjectStream, ReadsARecordingWithItsForwardReferences) {
    const RecordedMatch match = RecordedMatch::Read(StreamWriter::Write(SampleRecording()));
    // The size is asserted before the indexing below, which would otherwise read past the end of a
    // short list.
    ASSERT_EQ(match.commands.size(), 3u);
    EXPECT_EQ(match.commands[0][0].AsText(), "numbers");
    EXPECT_EQ(match.commands[0][1].AsList().size(), 52u);
    EXPECT_EQ(match.commands[0][1].AsList()[51].AsInteger(), 51);
    EXPECT_EQ(match.commands[1], (ValueList{"name", 1, 7}));
    EXPECT_EQ(match.commands[2], (ValueList{"destroy"}));
    ASSERT_EQ(match.asyncCommands.size(), 1u);
    EXPECT_EQ(match.asyncCommands.at(0)[10].AsText(), "me");
    EXPECT_EQ(match.myId, "me");
    ASSERT_TRUE(match.time);
    EXPECT_EQ(ToDateTime(*match.time).date().year(), 2022);
}

TEST(ObjectStream, ReadsAnEmptyDictionaryAndSharedObjects) {
    const RecordedMatch empty = RecordedMatch::Read(StreamWriter::Write(Recording({})));
    EXPECT_TRUE(empty.commands.empty());
    EXPECT_TRUE(empty.asyncCommands.empty());

    // One object named twice is a tree with a copy in each place, not a cycle.
    const QByteArray shared = Bytes().Header().ObjectArray(1, 2).Ref(2).Ref(2).U8(6).I32(2).Str("x").End().out;
    EXPECT_EQ(ReadObjectStream(shared), Value(ValueList{"x", "x"}));
}

TEST(ObjectStream, RefusesWhatIsNotARecording) {
    const auto other = Class(QStringLiteral("Other"), {{QStringLiteral("a"), Int(1)}});
    EXPECT_THROW(RecordedMatch::Read(StreamWriter::Write(other)), DecodeError);
    // The outer recording is valid here, but an object of another class sits among a command's
    // arguments.
    const auto nested = Recording({Command(QStringLiteral("play"), {Class(QStringLiteral("Other"), {})})});
    EXPECT_THROW(RecordedMatch::Read(StreamWriter::Write(nested)), DecodeError);
    const auto badList = Recording({}, {}, {});
    QByteArray bytes = StreamWriter::Write(badList);
    // The commands list claims more than its array holds.
    const QByteArray size = QByteArrayLiteral("_version");
    ASSERT_GT(bytes.indexOf(size), 0);
    // The search starts after the member's name, so that an earlier byte of value 9 is not taken
    // for the reference record. That record is 5 bytes long, one for its kind and four for its id,
    // so the byte at offset 5 is the lowest of the list's size, which now claims 64.
    const auto listStart = bytes.indexOf(QByteArrayLiteral("\x09"), bytes.indexOf(size) + size.size());
    bytes[listStart + 5] = '\x40';
    EXPECT_THROW(RecordedMatch::Read(bytes), DecodeError);
}

// Every cut of a stream is refused, and any byte set to an odd value either still reads or is refused cleanly.
TEST(ObjectStream, MutatedStreamsFailCleanly) {
    const QByteArray good = StreamWriter::Write(SampleRecording());
    // Starts with the empty stream and stops one byte short of the whole, which would be readable.
    for (qsizetype length = 0; length < good.size(); ++length) {
        EXPECT_THROW(RecordedMatch::Read(good.first(length)), DecodeError) << "cut at " << length;
    }
    for (qsizetype at = 0; at < good.size(); ++at) {
        // Some of these may equal the byte already there; the stream then reads as before, which
        // the test allows.
        for (const char odd : {'\x00', '\x01', '\x7f', '\x80', '\xff'}) {
            QByteArray bytes = good;
            bytes[at] = odd;
            try {
                // Handlers are tried in order, so DecodeError must be caught before the general
                // one. Another exception is reported with its position, and the loop goes on to
                // the next byte.
                RecordedMatch::Read(bytes);
            } catch (const DecodeError&) {
            } catch (const std::exception& e) {
                ADD_FAILURE() << "byte " << at << ": " << e.what();
            }
        }
    }
}

// Streams that ask for much, lead nowhere or go round in circles.
TEST(ObjectStream, RefusesHostileStreams) {
    // The largest qint32: a reader that reserved memory for such a count before checking it
    // against the bytes left would ask for gigabytes.
    const qint32 huge = 0x7fffffff;
    Bytes deepInline = Bytes().Header();
    // Each array is the first element of the one before, 100,000 deep, so a reader that recursed
    // without a limit could exhaust the stack.
    for (int i = 0; i < 100000; ++i) deepInline.ObjectArray(i + 1, 1);
    Bytes deepRefs = Bytes().Header();
    // The records lie side by side here, each pointing to the next, so the depth appears only when
    // the references are followed.
    for (int i = 1; i < 5000; ++i) deepRefs.ObjectArray(i, 1).Ref(i + 1);
    Bytes doubling = Bytes().Header();
    // Each of 59 arrays names the next one twice. As a shared object is copied into each place,
    // about 1,100 bytes would grow into 2 to the power of 59 copies of the last array.
    for (int i = 1; i < 60; ++i) doubling.ObjectArray(i, 2).Ref(i + 1).Ref(i + 1);
    doubling.ObjectArray(60, 0).End();
    const std::vector<std::pair<const char*, QByteArray>> cases{
        {"numbers beyond the end", Bytes().Header().U8(15).I32(1).I32(huge).U8(8).End().out},
        {"elements beyond the end", Bytes().Header().ObjectArray(1, huge).End().out},
        {"a negative length", Bytes().Header().ObjectArray(1, -1).End().out},
        {"members beyond the end", Bytes().Header().U8(4).I32(1).Str("C").I32(huge).End().out},
        {"a text beyond the end", Bytes().Header().U8(6).I32(1).U8(0xff).U8(0xff).U8(0xff).U8(0xff).U8(7).out},
        {"a text length that runs on", Bytes().Header().U8(6).I32(1).U8(0x80).U8(0x80).U8(0x80).U8(0x80).U8(0x80).out},
        {"more nulls than room", Bytes().Header().ObjectArray(1, 2).U8(13).U8(3).End().out},
        {"a huge run of nulls", Bytes().Header().ObjectArray(1, 2).U8(14).I32(huge).End().out},
        {"a root that is not there", Bytes().Header(7).ObjectArray(1, 0).End().out},
        {"a dangling reference", Bytes().Header().ObjectArray(1, 1).Ref(99).End().out},
        {"an array that holds itself", Bytes().Header().ObjectArray(1, 1).Ref(1).End().out},
        {"two arrays that hold each other",
         Bytes().Header().ObjectArray(1, 1).Ref(2).ObjectArray(2, 1).Ref(1).End().out},
        {"nested deep in place", deepInline.out},
        {"nested deep by reference", deepRefs.ObjectArray(5000, 0).End().out},
        {"a few bytes that copy into billions", doubling.out},
        {"two objects with one id", Bytes().Header().ObjectArray(1, 0).ObjectArray(1, 0).End().out},
        {"an array of two dimensions", Bytes().Header().U8(7).I32(1).U8(2).I32(2).I32(1).I32(1).U8(2).End().out},
        {"a record of no known kind", Bytes().Header().U8(21).End().out},
        {"a class that names no earlier one", Bytes().Header().U8(1).I32(1).I32(5).End().out},
        {"a fraction", Bytes().Header().ObjectArray(1, 1).U8(8).U8(6).I32(0).I32(0).End().out},
        {"no header", Bytes().ObjectArray(1, 0).End().out},
        {"no end", Bytes().Header().ObjectArray(1, 0).out},
    };
    // The label names the stream that was accepted or that threw something else.
    for (const auto& [what, bytes] : cases) EXPECT_THROW(ReadObjectStream(bytes), DecodeError) << what;
}

}  // namespace
}  // namespace tavlo
