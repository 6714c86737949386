#include "server/operator.h"
#include "server/service/rig.h"
#include "server/store/sqlite_store.h"

namespace tavlo::server {
namespace {

using namespace std::chrono_literals;
using namespace wire;
using enum ErrorCode;

using Loads = std::map<DocumentPath, int>;

// The store as it is, counting how often each document is loaded from it.
class CountingStore final : public Store {
public:
    CountingStore(std::unique_ptr<Store> store, Loads& loads) : store(std::move(store)), loads(loads) {}

    StoredDocument GetDocument(const QString& collection, const QString& id) override {
        ++loads[{collection, id}];
        return store->GetDocument(collection, id);
    }

    void Commit() override { store->Commit(); }
    void Rollback() noexcept override { store->Rollback(); }
    std::int64_t DocumentSize(const QString& collection, const QString& id) override {
        return store->DocumentSize(collection, id);
    }
    void PutDocument(const QString& collection, const QString& id, const StoredDocument& document) override {
        store->PutDocument(collection, id, document);
    }
    void AddToIndex(const IndexEntry& entry) override { store->AddToIndex(entry); }
    void RemoveFromIndex(const IndexEntry& entry) override { store->RemoveFromIndex(entry); }
    std::vector<QString> ScanIndex(const IndexEntry& after, const QString& lastKey, int limit) override {
        return store->ScanIndex(after, lastKey, limit);
    }
    std::vector<IndexEntry> ListIndex(const IndexEntry& after, int limit) override {
        return store->ListIndex(after, limit);
    }
    std::int64_t Version() override { return store->Version(); }
    void MarkCurrent() override { store->MarkCurrent(); }
    std::int64_t LastSequence(const QString& userId, const QString& origin) override {
        return store->LastSequence(userId, origin);
    }
    void PutSequence(const QString& userId, const QString& origin, std::int64_t sequence) override {
        store->PutSequence(userId, origin, sequence);
    }
    std::vector<StoredNode> LoadNodes() override { return store->LoadNodes(); }
    void PutNode(const StoredNode& node) override { store->PutNode(node); }
    std::optional<Account> FindAccount(const QString& id) override { return store->FindAccount(id); }
    std::optional<Account> FindAccountByEmail(const QString& email) override {
        return store->FindAccountByEmail(email);
    }
    bool AnyAccountStartsWith(const QString& prefix) override { return store->AnyAccountStartsWith(prefix); }
    void PutAccount(const Account& account) override { store->PutAccount(account); }
    std::optional<QString> UserOfToken(const QByteArray& tokenHash) override { return store->UserOfToken(tokenHash); }
    void AddToken(const QByteArray& tokenHash, const QString& userId) override { store->AddToken(tokenHash, userId); }
    std::optional<ResetTicket> FindResetTicket(const QByteArray& tokenHash) override {
        return store->FindResetTicket(tokenHash);
    }
    void PutResetTicket(const QByteArray& tokenHash, const ResetTicket& ticket) override {
        store->PutResetTicket(tokenHash, ticket);
    }
    void RevokeSecrets(const QString& userId) override { store->RevokeSecrets(userId); }
    void QueueCommand(const Value& command) override { store->QueueCommand(command); }
    bool HasCommands() override { return store->HasCommands(); }
    std::vector<Value> TakeCommands() override { return store->TakeCommands(); }

private:
    std::unique_ptr<Store> store;
    Loads& loads;
};

// The service on a store that counts its loads.
class CountingRig : public Rig {
public:
    CountingRig() {
        Stop();
        service = std::make_unique<Service>(clock, worker, options,
                                            std::make_unique<CountingStore>(OpenStore(options), loads));
    }

    // How often the document is loaded while the players do something.
    int LoadsWhile(const DocumentPath& path, const std::function<void()>& something) {
        const int before = loads[path];
        something();
        return loads[path] - before;
    }

    Loads loads;
};

// Cy is an administrator and reads all of Bob's document; Ann reads his public profile, which has no "coins".
class Listening : public testing::Test, protected CountingRig {
protected:
    RawClient& ann = Player();
    RawClient& bob = Player();
    RawClient& cy = Administrator();
};

// A view is asked at every delivery, long after the listen was paid for: it loads nothing then.
TEST_F(Listening, AViewOfAnothersDocumentLoadsNothingAtLaterDeliveriesAndShowsWhatTheListenerMayRead) {
    for (RawClient* listener : {&cy, &ann}) {
        SCOPED_TRACE(listener == &cy ? "an administrator" : "another player");
        bob.Do(Update(bob.document(), {{"coins", 5}, {"bio", "one"}}));
        const ValueList& shown = listener->Listen(ListenToDocument{bob.document()});
        const int loads = LoadsWhile(listener->document(), [&] {
            bob.Do(Update(bob.document(), {{"coins", 6}, {"bio", "two"}}));
            bob.Do(Update(bob.document(), {{"bio", "three"}}));
        });
        EXPECT_EQ(loads, 0);
        const bool whole = listener == &cy;
        ASSERT_EQ(shown.size(), 3U);
        const std::vector<std::pair<Value, QString>> states = {{5, "one"}, {6, "two"}, {6, "three"}};
        for (std::size_t state = 0; state < states.size(); ++state) {
            EXPECT_EQ(shown[state]["coins"], whole ? states[state].first : Value());
            EXPECT_EQ(shown[state]["bio"], states[state].second);
        }
    }

    // Reports are the administrators' alone, also as they come in.
    const DocumentPath report{"Reports", "r1"};
    EXPECT_EQ(ann.Try(ListenToDocument{report}), Denied);
    const ValueList& reports = cy.Listen(ListenToDocument{report});
    const auto file = [&] { ann.Do(Set(report, {{"reporter", ann.id}, {"against", bob.id}})); };
    EXPECT_EQ(LoadsWhile(cy.document(), file), 0);
    ASSERT_EQ(reports.size(), 2U);
    EXPECT_EQ(reports.back()["against"], bob.id);
}

// Whether a player's friends include the listener is asked at every delivery of where the player sits.
TEST_F(Listening, AViewOfWhereAFriendSitsLoadsNothingAtLaterDeliveriesAndFollowsTheFriendship) {
    const auto befriend = [&](ValueList friends) { bob.Do(Update(bob.document(), {{"friends", std::move(friends)}})); };
    const auto sit = [&](const QString& table) {
        EXPECT_EQ(LoadsWhile(bob.document(), [&] { bob.Do(SetTree{"s/" + bob.id, table}); }), 0) << table.toStdString();
    };
    befriend({ann.id});
    const ValueList& tables = ann.Listen(ListenToTree{"s/" + bob.id});
    sit("Table00001");
    befriend({});
    sit("Table00002");
    befriend({ann.id});
    sit("Table00003");
    EXPECT_EQ(tables, (ValueList{nullptr, "Table00001", nullptr, "Table00003"}));
}

// The listener's standing is read at each delivery as his profile stands then, without loading it.
TEST_F(Listening, ABecomingOrAFormerAdministratorIsShownSoFromTheNextDelivery) {
    bob.Do(Update(bob.document(), {{"coins", 5}}));
    const ValueList& annSees = ann.Listen(ListenToDocument{bob.document()});
    const ValueList& cySees = cy.Listen(ListenToDocument{bob.document()});
    MakeAdministrator(options.dataDir, ann.id);
    Wait(2s);
    Administrator().Do(Delete(cy.document()));

    const auto change = [&] { bob.Do(Update(bob.document(), {{"coins", 6}})); };
    EXPECT_EQ(LoadsWhile(ann.document(), change), 0);
    EXPECT_EQ(annSees.front()["coins"], Value());
    EXPECT_EQ(annSees.back()["coins"], 6);
    EXPECT_EQ(cySees.front()["coins"], 5);
    EXPECT_EQ(cySees.back()["coins"], Value());
}

// Listens, and lets go again, until the listener is told to slow down.
int ListensInARow(RawClient& listener, const DocumentPath& path, int most) {
    int done = 0;
    for (; done < most; ++done) {
        const Reply reply = listener.Ask(ListenToDocument{path});
        if (reply.error.code == TooManyRequests || listener.Try(Unlisten{reply.id}) == TooManyRequests) break;
    }
    return done;
}

// What a view needs of the listener's own profile is looked at while the listen is paid for, by its size. Ann's is
// large, Bob's is not.
TEST_F(Listening, AListenPaysForTheListenersProfileThatItsViewLooksAt) {
    for (const char* field : {"a", "b", "c"}) {
        ann.Do(Update(ann.document(), {{field, QString(900'000, 'x')}}));
        Wait(20s);
    }
    EXPECT_EQ(ListensInARow(bob, cy.document(), 100), 100);
    Wait(20s);
    const int large = ListensInARow(ann, cy.document(), 100);
    EXPECT_GE(large, 1);
    EXPECT_LE(large, 20);

    // As the game listens to the own document first, the others need not look at it again.
    Wait(20s);
    ann.Listen(ListenToDocument{ann.document()});
    EXPECT_EQ(LoadsWhile(ann.document(), [&] { EXPECT_EQ(ListensInARow(ann, cy.document(), 100), 100); }), 0);
}

}  // namespace
}  // namespace tavlo::server
