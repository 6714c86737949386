#include "server/service/rig.h"

namespace tavlo::server {
namespace {

using namespace std::chrono_literals;
using namespace wire;
using enum ErrorCode;

// Bob's document is large, Ann's is not.
class Cost : public testing::Test, protected Rig {
protected:
    void SetUp() override {
        for (const char* field : {"a", "b", "c"}) {
            bob.Do(Update(bob.document(), {{field, QString(900'000, 'x')}}));
            Wait(20s);
        }
    }

    static Commit OneField(const RawClient& player, int value) { return Update(player.document(), {{"coins", value}}); }

    // How many one-field writes the player makes in a row before he is told to slow down.
    static int WritesInARow(RawClient& player, int most) {
        int written = 0;
        while (written < most && player.Try(OneField(player, written + 1)) == None) ++written;
        return written;
    }

    RawClient& ann = Player();
    RawClient& bob = Player();
};

TEST_F(Cost, AOneFieldWriteIntoALargeDocumentIsChargedAsItsRewrite) {
    // Were it charged by its own size, the allowance would pay for as many as a small document takes.
    const int small = WritesInARow(ann, 100);
    EXPECT_EQ(small, 100);
    const int large = WritesInARow(bob, 100);
    EXPECT_GE(large, 1);
    EXPECT_LE(large, 4);

    // Refused means not stored, and nobody else waits for it.
    EXPECT_EQ(Reconnect(bob).Fields(bob.document())["coins"], large);
    EXPECT_FALSE(bob.closed);
    EXPECT_EQ(ann.Try(OneField(ann, 0)), None);

    // Slowed down, not shut out.
    EXPECT_EQ(bob.Try(OneField(bob, 0)), TooManyRequests);
    Wait(5s);
    EXPECT_EQ(bob.Try(OneField(bob, 0)), None);
}

// A room is stored whole too, however little of it a write changes.
TEST_F(Cost, AOneKeyWriteIntoALargeRoomIsChargedAsItsRewrite) {
    CreateRoom(ann);
    const auto stepsInARow = [&](int most) {
        int written = 0;
        while (written < most && ann.Try(SetTree{"r10/" + roomId + "/n", QString::number(written)}) == None) ++written;
        return written;
    };
    EXPECT_EQ(stepsInARow(100), 100);
    Wait(20s);
    ann.Do(SetTree{"r10/" + roomId + "/i", QString(200'000, 'x')});
    Wait(20s);
    const int large = stepsInARow(100);
    EXPECT_GE(large, 1);
    EXPECT_LE(large, 60);
}

}  // namespace
}  // namespace tavlo::server
