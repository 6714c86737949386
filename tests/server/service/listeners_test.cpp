#include "server/operator.h"
#include "server/service/counting_store.h"

namespace tavlo::server {
namespace {

using namespace std::chrono_literals;
using namespace wire;
using enum ErrorCode;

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
