#include "server/base/limits.h"
#include "server/harness/forwarding_store.h"
#include "server/service/rig.h"

namespace tavlo::server {
namespace {

using namespace std::chrono_literals;
using namespace wire;
using enum ErrorCode;

// Carl's document holds 400,000 zeros, which the server decodes off its event loop for whoever goes through it, while
// that request waits. So do frames larger than the event loop decodes itself.
class Waiting : public testing::Test, protected Rig {
protected:
    void SetUp() override {
        Wait(20s);
        carl.Do(Update(carl.document(), {{"x", ValueList(400'000, Value(0))}}));
        Wait(20s);
    }

    static Commit Blocks(const RawClient& blocker, const RawClient& blocked) {
        return Update(blocked.document(), {{"blockedBy", Value::ArrayUnion({blocker.id})}});
    }

    RawClient& ann = Player();
    RawClient& bob = Player();
    RawClient& carl = Player();
};

// Ann's and Bob's writes both wait for Carl's document; Ann's lands while Bob's waits, and Bob's sees it.
TEST_F(Waiting, AWriteThatLandsWhileARequestWaitsIsNotLost) {
    const RequestId anns = ann.Post(Blocks(ann, carl));
    const RequestId bobs = bob.Post(Blocks(bob, carl));
    ASSERT_TRUE(clock.AdvanceUntil([&] { return ann.replies.contains(anns) && bob.replies.contains(bobs); }, 1ms));
    EXPECT_FALSE(ann.replies.at(anns).error);
    EXPECT_FALSE(bob.replies.at(bobs).error);
    EXPECT_EQ(carl.Fields(carl.document())["blockedBy"], Value(ValueList{ann.id, bob.id}));
}

// Ann's write into Dave's document is stored at once but not yet committed as Bob's waits for it, since Bob's also
// names Erin's; it is not committed before it could be read off the event loop, and Bob's sees it.
TEST_F(Waiting, AWriteNotYetCommittedIsSeenByTheRequestThatWaits) {
    RawClient& dave = Player();
    RawClient& erin = Player();
    for (RawClient* player : {&dave, &erin}) {
        player->Do(Update(player->document(), {{"bio", QString(100'000, 'x')}}));
        Wait(20s);
    }
    const RequestId anns = ann.Post(Blocks(ann, dave));
    Commit both = Blocks(bob, erin);
    both.writes.push_back(Blocks(bob, dave).writes[0]);
    const RequestId bobs = bob.Post(both);
    ASSERT_TRUE(clock.AdvanceUntil([&] { return ann.replies.contains(anns) && bob.replies.contains(bobs); }, 1ms));
    EXPECT_FALSE(ann.replies.at(anns).error);
    EXPECT_FALSE(bob.replies.at(bobs).error);
    EXPECT_EQ(dave.Fields(dave.document())["blockedBy"], Value(ValueList{ann.id, bob.id}));
}

// Each request behind a large frame waits for it, and sees what it wrote.
TEST_F(Waiting, FramesTakeEffectInTheOrderInWhichTheyCame) {
    const Commit large = Update(ann.document(), {{"x", ValueList(limits::frameBytesInLine, Value(1))}});
    ASSERT_GT(Encode(Request{1, large}).size(), limits::frameBytesInLine);
    const RequestId wrote = ann.Post(large);
    const RequestId first = ann.Post(GetDocument{ann.document()});
    const RequestId small = ann.Post(Update(ann.document(), {{"y", 1}}));
    const RequestId second = ann.Post(GetDocument{ann.document()});
    ASSERT_TRUE(clock.AdvanceUntil([&] { return ann.replies.contains(second); }, 1ms));
    EXPECT_FALSE(ann.replies.at(wrote).error);
    EXPECT_FALSE(ann.replies.at(small).error);
    const Value before = ann.replies.at(first).value["fields"];
    const Value after = ann.replies.at(second).value["fields"];
    EXPECT_EQ(before["x"].AsList().size(), static_cast<std::size_t>(limits::frameBytesInLine));
    EXPECT_TRUE(before["y"].IsNull());
    EXPECT_EQ(after["y"], 1);
}

// A request that waits for its documents is tried again with them, and pays for them once. Each read of Carl's
// profile costs 1 + 1,562 units, its weight of 3.2 MB; paid twice, a rested allowance would pay for six.
TEST_F(Waiting, ARequestThatWaitsForItsDocumentsPaysForThemOnce) {
    int read = 0;
    while (read < 100 && ann.Try(GetDocument{carl.document()}) == None) ++read;
    EXPECT_EQ(read, limits::allowance / 1'563);
}

// Reads off the event loop fail, as they do for a damaged document or a file that the worker cannot open, until they
// have failed a hundred times.
class FailingReads final : public CommittedDocuments {
public:
    FailingReads(std::shared_ptr<CommittedDocuments> reads, int& failed) : reads(std::move(reads)), failed(failed) {}

    std::vector<EncodedDocument> Read(const std::vector<std::pair<QString, QString>>& paths) override {
        if (failed < 100) {
            ++failed;
            throw StoreError("the worker cannot read the file");
        }
        return reads->Read(paths);
    }

private:
    std::shared_ptr<CommittedDocuments> reads;
    int& failed;
};

class FailingStore final : public ForwardingStore {
public:
    FailingStore(std::unique_ptr<Store> store, int& failed) : ForwardingStore(std::move(store)), failed(failed) {}

    std::shared_ptr<CommittedDocuments> Committed() override {
        return std::make_shared<FailingReads>(ForwardingStore::Committed(), failed);
    }

private:
    int& failed;
};

class Unreadable : public testing::Test, protected Rig {
protected:
    Unreadable() {
        Stop();
        Start();
    }

    std::unique_ptr<Store> Open() override { return std::make_unique<FailingStore>(Rig::Open(), failed); }

    int failed = 0;
};

// What the worker could not read is loaded on the event loop, once, rather than waited for again.
TEST_F(Unreadable, ARequestWhoseDocumentsTheWorkerCannotReadIsServedOnTheEventLoop) {
    RawClient& carl = Player();
    Wait(20s);
    carl.Do(Update(carl.document(), {{"x", ValueList(400'000, Value(0))}}));
    Wait(20s);
    const Reply read = carl.Ask(GetDocument{carl.document()});
    EXPECT_FALSE(read.error);
    EXPECT_EQ(read.value["fields"]["x"].AsList().size(), 400'000u);
    EXPECT_EQ(failed, 1);
}

}  // namespace
}  // namespace tavlo::server
