/*
 * Checks how recorded Whist games are found, read and turned into match histories. Most tests
 * build a recording in memory, write it with StreamWriter into a temporary data folder, and then
 * either list the folder or convert the one file. Conversion yields a node whose "history" holds
 * the actions of each hand under its number, the summary of a finished hand under "h" and that
 * number, and the count of actions under "c". A recording that cannot be read or replayed must
 * drop out of the list without disturbing the others.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/account_state.h"
#include "core/ids.h"
#include "core/recordings/recorded_match.h"
#include "games/whist/recordings/recording_fixture.h"
#include "games/whist/rules/whist_match.h"
#include "games/whist/rules/whist_rules.h"
#include "games/whist/whist_recordings.h"
#include "platform/base/prefs.h"
#include "platform/base/random.h"
#include "platform/base/settings.h"
#include "platform/base/virtual_clock.h"

namespace tavlo::whist {
namespace {

using namespace test;

// The order of the members matters, because they are built from top to bottom: account needs clock
// and settings, and recordings needs nearly all the others as well as the path of data. Being
// first, data is also destroyed last, so its folder outlives everything that was given the path.
class WhistRecordingsTest : public testing::Test {
protected:
    WhistRecordingsTest() {
        account.SetUserId(me);
        QDir().mkpath(Folder());
    }

    QString Folder() const { return GetRecordingsPathOf(data.path()); }
    // The slash at the end is needed, since callers append the file name directly.
    static QString GetRecordingsPathOf(const QString& dataFolder) {
        return dataFolder + QStringLiteral("/recordings/");
    }

    // Opening for writing empties an existing file, so a test may save under one name again and
    // again. The file is closed on return, which puts the bytes on disk before the caller reads
    // them.
    QFileInfo Save(const QString& name, const QByteArray& bytes) {
        QFile file(Folder() + "rec_" + name + ".whist");
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return QFileInfo(file.fileName());
    }

    QTemporaryDir data;
    VirtualClock clock;
    Settings settings;
    AccountState account{clock, settings};
    Prefs prefs;
    Random random{7};
    WhistRules rules;
    WhistRecordings recordings{rules, prefs, account, random, data.path()};
};

// The match at the end of each hand, built from the history as the playback builds it.
void ExpectReplays(const ValueMap& node) {
    const ValueMap& history = node.At("history").AsMap();
    ValueMap rebuilt = node;
    // The match must come from the numbered hands alone, so the history is taken out and fed back
    // one hand at a time.
    rebuilt.Erase("history");
    for (int hand = 0; history.Contains(QString::number(hand)); ++hand) {
        const QString key = QString::number(hand);
        rebuilt[key] = history.At(key);
        const WhistMatch match{Value(rebuilt)};
        // A hand has a summary exactly when its actions finish it. In GoodRecording that holds for
        // hands 0 and 1 but not for hand 2.
        EXPECT_EQ(match.RoundOver(), history.Contains("h" + key)) << "hand " << hand;
        // Once checked, a finished hand is reduced to its summary, so that the next hand is built
        // on a result and not on a second list of actions.
        if (history.Contains("h" + key)) rebuilt[key] = history.At("h" + key);
    }
}

TEST_F(WhistRecordingsTest, ListsOnlyTheRecordingThatReads) {
    const QByteArray good = StreamWriter::Write(GoodRecording());
    Save("good", good);
    Save("cut", good.first(good.size() / 2));
    // Oversized returns its input unchanged when it does not find the deal, and the "huge" file
    // would then be a good one.
    ASSERT_NE(Oversized(good), good);
    Save("huge", Oversized(good));

    // This count takes in the damaged files too; they drop out only when the histories are listed.
    EXPECT_EQ(recordings.GetRecordings().size(), 3u);
    const std::vector<RoomPtr> rooms = ListLegacyHistories(recordings, clock.UtcNow());
    ASSERT_EQ(rooms.size(), 1u);
    EXPECT_EQ(rooms[0]->id, "good");

    const std::optional<ValueMap> node = recordings.DictFromLegacyHistory(QFileInfo(Folder() + "rec_good.whist"));
    ASSERT_TRUE(node);
    ExpectReplays(*node);
    const ValueMap& history = node->At("history").AsMap();
    EXPECT_EQ(history.At("c").AsInteger(), 11);  // three deals and eight passes
    EXPECT_TRUE(history.Contains("h1"));
    EXPECT_FALSE(history.Contains("h2"));
    // The third hand holds nothing but its deal.
    EXPECT_EQ(history.At("2").AsList().size(), 1u);
}

TEST_F(WhistRecordingsTest, SeatsTheRecorderAtTheBottom) {
    const QFileInfo file = Save("seats", StreamWriter::Write(GoodRecording()));
    const ValueMap node = *recordings.DictFromLegacyHistory(file);
    EXPECT_EQ(node.At("o").AsText(), ShortenID(me) + "seats");
    // Seats turn by two so that the recorder, recorded as seat 2, becomes seat 0: recorded seats
    // 2, 3, 0 and 1 become 0, 1, 2 and 3. The id "CPU" comes out as "robot".
    const QStringList seated{node.At("p/0").AsText(), node.At("p/1").AsText(), node.At("p/2").AsText(),
                             node.At("p/3").AsText()};
    EXPECT_EQ(seated, (QStringList{me, "di", "ann", "robot"}));
    EXPECT_EQ(node.At("u")["di"]["h"].AsText(), "Di");
    // The recorder's cards (recorded seat 2) are dealt to seat 0.
    const DealOrder order = DecodeDeal(Action::FromValue(node.At("history")["0"].AsList()[0]));
    // The order runs 13 cards to a seat. Recorded seat k starts with card k, so entry 0 is card 2,
    // and entry 13, the first of seat 1, is card 3 from recorded seat 3.
    EXPECT_EQ(order[0], Card(2));
    EXPECT_EQ(order[13], Card(3));
}

TEST_F(WhistRecordingsTest, LeavesOutWhatCannotBePlayed) {
    // In the first case card 1 belongs to recorded seat 1, as Deck gives seat 0 the cards 0, 4, 8
    // and so on. A recording without any commands is still listed, as a later test shows, so an
    // empty list here comes from the flaw in the row.
    const std::vector<std::pair<const char*, ObjPtr>> cases{
        {"a card that its player does not hold",
         Recording({Numbers(), Call(0, 7), Call(1, 0), Call(2, 0), Call(3, 0), PlayCard(0, 1), PlayCard(0, 1)})},
        {"a call beyond four bits", Recording({Numbers(), Call(0, 16)})},
        {"a card beyond the deck", Recording({Numbers(), Call(0, 7), PlayCard(0, 52)})},
        {"a deal of 51 cards", Recording({Command(QStringLiteral("numbers"), {Ints(std::vector<qint32>(51, 0))})})},
        {"a deal with a card of 60",
         Recording({Command(QStringLiteral("numbers"), {Ints(std::vector<qint32>(52, 60))})})},
        {"a call as text", Recording({Numbers(), Command(QStringLiteral("name"), {Int(0), Str("7")})})},
        {"a deal that deals a card twice", Recording({TwiceDealt()})},
    };
    for (const auto& [what, recording] : cases) {
        // Each case overwrites the one before, so the folder never holds more than the recording
        // under test.
        Save("bad", StreamWriter::Write(recording));
        EXPECT_TRUE(ListLegacyHistories(recordings, clock.UtcNow()).empty()) << what;
    }
}

// Whatever a damaged file holds, the list goes on without it.
TEST_F(WhistRecordingsTest, DamagedFilesAreLeftOutOfTheList) {
    const QByteArray good = StreamWriter::Write(GoodRecording());
    for (qsizetype at = 0; at < good.size(); ++at) {
        // These are zero, one, and the bytes that read as the largest, the smallest and minus one
        // when taken as signed.
        for (const char odd : {'\x00', '\x01', '\x7f', '\x80', '\xff'}) {
            QByteArray bytes = good;
            bytes[at] = odd;
            Save("damaged", bytes);
            try {
                // One row is allowed as well as none, because a new byte may equal the old one or
                // leave a recording that still reads.
                EXPECT_LE(ListLegacyHistories(recordings, clock.UtcNow()).size(), 1u);
            } catch (const std::exception& error) {
                // Catching here names the byte at fault and lets the loop try the rest.
                ADD_FAILURE() << "byte " << at << ": " << error.what();
            }
        }
    }
}

// Every "rec_" leaves the name, so names may meet; each file is read for itself and keeps its row.
TEST_F(WhistRecordingsTest, AFileIsReadForItselfWhateverItsNameBecomes) {
    const QByteArray good = StreamWriter::Write(GoodRecording());
    Save("my_rec_game", good);
    Save("my_game", StreamWriter::Write(Recording({})));
    const std::vector<RoomPtr> rooms = ListLegacyHistories(recordings, clock.UtcNow());
    ASSERT_EQ(rooms.size(), 2u);
    EXPECT_EQ(rooms[0]->name, "my_game");
    EXPECT_EQ(rooms[1]->name, "my_game");
    EXPECT_NE(rooms[0]->id, rooms[1]->id);
    const std::optional<ValueMap> node =
        recordings.DictFromLegacyHistory(QFileInfo(Folder() + "rec_my_rec_game.whist"));
    ASSERT_TRUE(node);
    // Eleven actions prove that the full recording was read, since its namesake would give 0.
    EXPECT_EQ(node->At("history")["c"].AsInteger(), 11);
}

TEST_F(WhistRecordingsTest, AnEmptyRecordingHasOnlyItsCount) {
    const ValueMap node = *recordings.DictFromLegacyHistory(Save("empty", StreamWriter::Write(Recording({}))));
    EXPECT_TRUE(node.At("u").AsMap().empty());
    // Comparing the whole value also rules out any hand or summary beside the count.
    EXPECT_EQ(node.At("history"), Value(ValueMap{{"c", 0}}));
    EXPECT_FALSE(recordings.DictFromLegacyHistory(QFileInfo(Folder() + "rec_missing.whist")));
}

TEST(RecordingFolders, EachFolderIsListedOnce) {
    QTemporaryDir data;
    QDir(data.path()).mkpath("recordings");
    QFile(data.path() + "/recordings/rec_a.whist").open(QIODevice::WriteOnly);
    EXPECT_EQ(RecordedMatch::GetRecordings(data.path()).size(), 1u);
    EXPECT_TRUE(RecordingExits(data.path(), "a"));
    // The name is asked for without the prefix that the file carries.
    EXPECT_FALSE(RecordingExits(data.path(), "rec_a"));
    EXPECT_EQ(GetRecordingName("C:\\x\\recordings\\rec_my game.whist"), "my game");
    EXPECT_EQ(GetRecordingName("/d/recordings/rec_my_rec_game.whist/"), "my_game");
    EXPECT_TRUE(RecordedMatch::LoadRecording(data.path(), "missing") == std::nullopt);
    // Only the folder just above the last one is replaced; what stands before and after it is
    // carried over.
    const auto folders = RecordingFolders("/d/Tavlo Systems Inc_/w");
    EXPECT_EQ(folders[1], "/d/Dorvik Tavlo Designs/w/recordings/");
    EXPECT_EQ(folders[2], "/d/Dorvik Tavlo/w/recordings/");
}

}  // namespace
}  // namespace tavlo::whist
