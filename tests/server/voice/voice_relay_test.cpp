/*
 * Drives the server's voice channel through raw clients and checks who is admitted, who hears
 * whom, and what puts a player out. The fixture seats ann and bob in one room and adds cat without
 * a seat. Requests go out through Try, Do or Post, Settle moves the test clock so that frames and
 * news arrive, and Heard turns a client's voice log into short strings to compare. The logs grow
 * until Forget clears them, so an expectation covers everything since the last Forget.
 */
#include "server/service/rig.h"

namespace tavlo::server {
namespace {

using namespace std::chrono_literals;
using namespace wire;
using enum ErrorCode;

// What one client heard of the voice channel, in a form that reads well in a failure.
std::vector<QString> Heard(const RawClient& client) {
    // A join becomes "+user", a leave "-user" and a frame "user:sequence:frame", in order of
    // arrival. Any other kind of message adds nothing.
    std::vector<QString> heard;
    for (const ServerMessage& message : client.voice) {
        if (const auto* joined = std::get_if<VoiceJoined>(&message)) heard.push_back("+" + joined->user);
        if (const auto* left = std::get_if<VoiceLeft>(&message)) heard.push_back("-" + left->user);
        if (const auto* frame = std::get_if<VoiceHeard>(&message)) {
            heard.push_back(QString("%1:%2:%3").arg(frame->user).arg(frame->sequence).arg(frame->frame));
        }
    }
    return heard;
}

class VoiceRelay : public testing::Test, protected Rig {
protected:
    // Cat joins without naming a seat, and the Denied case below rests on that.
    VoiceRelay() {
        CreateRoom(ann);
        Join(bob, 1);
        Join(cat);
    }

    // Lets the frames and the news of a change arrive.
    void Settle() { clock.Advance(1ms); }
    // Clears these three logs only. The log of a client that a test adds itself is left alone.
    void Forget() {
        for (RawClient* client : {&ann, &bob, &cat}) client->voice.clear();
    }

    // Initialised before the constructor body runs, so CreateRoom and Join already have their
    // clients.
    RawClient& ann = Player();
    RawClient& bob = Player();
    RawClient& cat = Player();
};

TEST_F(VoiceRelay, SeatedPlayersMeetAndHearEachOtherStampedByTheServer) {
    EXPECT_EQ(ann.Try(JoinVoice{roomId}), None);
    EXPECT_EQ(Heard(ann), std::vector<QString>{"+" + ann.id});
    EXPECT_EQ(bob.Try(JoinVoice{roomId}), None);
    // The later arrival is told of those already there as well as of himself, so both logs end up
    // the same.
    EXPECT_EQ(Heard(bob), (std::vector<QString>{"+" + ann.id, "+" + bob.id}));
    EXPECT_EQ(Heard(ann), (std::vector<QString>{"+" + ann.id, "+" + bob.id}));
    Forget();

    // The message carries a sequence and a frame but no user, so the id in front of ":7:AAAA" has
    // to come from the server.
    ann.Post(SendVoice{7, "AAAA"});
    bob.Post(SendVoice{1, "BBBB"});
    Settle();
    EXPECT_EQ(Heard(bob), std::vector<QString>{ann.id + ":7:AAAA"});
    EXPECT_EQ(Heard(ann), std::vector<QString>{bob.id + ":1:BBBB"});
    EXPECT_TRUE(Heard(cat).empty());
}

TEST_F(VoiceRelay, OnlyASeatAtATableWithVoiceAdmits) {
    EXPECT_EQ(cat.Try(JoinVoice{roomId}), Denied);
    EXPECT_EQ(ann.Try(JoinVoice{"Elsewhere0"}), Denied);
    EXPECT_EQ(Visitor().Try(JoinVoice{roomId}), NotSignedIn);

    // Cat was refused above and posts all the same. Ann's log must then show her own arrival and
    // nothing from cat.
    cat.Post(SendVoice{1, "CCCC"});
    ann.Do(JoinVoice{roomId});
    Settle();
    EXPECT_EQ(Heard(ann), std::vector<QString>{"+" + ann.id});

    // 1776 includes the bit 512, so the subtraction clears that one bit and leaves 1264. Bob still
    // has his seat, so his refusal comes from this change.
    ann.Do(InRoom({{"h", 1776 - 512}}));
    Settle();
    EXPECT_EQ(bob.Try(JoinVoice{roomId}), Denied);
}

TEST_F(VoiceRelay, StandingUpTurningVoiceOffOrGoingPutsAPlayerOut) {
    RawClient& dan = Player();
    // Empties seat 2 first, so that dan can join there.
    ann.Do(InRoom({{"p/2", ""}}));
    Join(dan, 2);
    for (RawClient* player : {&ann, &bob, &dan}) player->Do(JoinVoice{roomId});
    Forget();

    bob.Do(InRoom({{"p/1", ""}}));
    Settle();
    EXPECT_EQ(Heard(bob), std::vector<QString>{"-" + bob.id});
    EXPECT_EQ(Heard(ann), std::vector<QString>{"-" + bob.id});
    bob.Post(SendVoice{2, "BBBB"});
    Settle();
    // The log was not cleared after bob's exit, so an unchanged list means that his late frame was
    // dropped.
    EXPECT_EQ(Heard(ann), std::vector<QString>{"-" + bob.id});

    service->Disconnect(dan.connection);
    Settle();
    EXPECT_EQ(Heard(ann), (std::vector<QString>{"-" + bob.id, "-" + dan.id}));

    ann.Do(InRoom({{"h", 1776 - 512}}));
    Settle();
    EXPECT_EQ(Heard(ann).back(), "-" + ann.id);
}

TEST_F(VoiceRelay, SigningOutOrTheRoomGoingPutsAPlayerOutAndTellsThem) {
    ann.Do(JoinVoice{roomId});
    bob.Do(JoinVoice{roomId});
    Forget();

    // The connection stays, under another account, and must stop sending.
    const QString was = bob.id;
    // Signing in again changes bob.id, which is why the old id was copied first: the exit is
    // announced under that one.
    bob.SignIn();
    Settle();
    EXPECT_EQ(Heard(bob), std::vector<QString>{"-" + was});
    EXPECT_EQ(Heard(ann), std::vector<QString>{"-" + was});

    Administrator().Do(SetTree{roomPath, {}});
    Settle();
    EXPECT_EQ(Heard(ann).back(), "-" + ann.id);
    ann.Post(SendVoice{1, "AAAA"});
    Settle();
    // One entry is bob's own exit. Neither ann's exit nor her frame reached him.
    EXPECT_EQ(Heard(bob).size(), 1U);
}

// A device back before its old link is found dead: when that link goes, the others must still hear the player.
TEST_F(VoiceRelay, AUsersNewConnectionTakesThePlaceOfTheOld) {
    // Which keeps the seat.
    ann.Do(StartMatch());
    ann.Do(JoinVoice{roomId});
    bob.Do(JoinVoice{roomId});
    // The old link's going takes him out of the room, and the table's reconnect joins it again.
    RawClient& again = Reconnect(bob);
    Join(again);
    again.Do(JoinVoice{roomId});
    // The order matters: the old link's exit comes before the new link's arrival, so ann ends with
    // bob present.
    EXPECT_EQ(Heard(ann), (std::vector<QString>{"+" + ann.id, "+" + bob.id, "-" + bob.id, "+" + bob.id}));
    EXPECT_EQ(Heard(bob).back(), "-" + bob.id);
    Forget();

    // The old link goes after the new one has joined. Ann must hear the frame with no "-" before
    // it, or bob would have been put out by his own dead link.
    service->Disconnect(bob.connection);
    again.Post(SendVoice{3, "BBBB"});
    Settle();
    EXPECT_EQ(Heard(ann), std::vector<QString>{bob.id + ":3:BBBB"});
}

TEST_F(VoiceRelay, LeavingIsFreeAndAnOversizedFrameGoesNowhere) {
    EXPECT_EQ(ann.Try(LeaveVoice{}), None);
    ann.Do(JoinVoice{roomId});
    bob.Do(JoinVoice{roomId});
    Forget();

    // One character over the limit is dropped and exactly the limit passes. The sequences 1 and 2
    // tell which of the two arrived.
    bob.Post(SendVoice{1, QString(maxVoiceFrameText + 1, 'A')});
    bob.Post(SendVoice{2, QString(maxVoiceFrameText, 'A')});
    Settle();
    ASSERT_EQ(Heard(ann).size(), 1U);
    EXPECT_TRUE(Heard(ann).front().startsWith(bob.id + ":2:"));

    EXPECT_EQ(bob.Try(LeaveVoice{}), None);
    EXPECT_EQ(Heard(ann).back(), "-" + bob.id);
    // A player who leaves by request is not told of it, unlike one who is put out by standing up.
    EXPECT_EQ(Heard(bob), std::vector<QString>{});
    EXPECT_EQ(bob.Try(LeaveVoice{}), None);
}

}  // namespace
}  // namespace tavlo::server
