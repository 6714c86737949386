/*
 * Gives tests a service and the players connected to it, whatever kind of service a subclass
 * starts. Requests go through Await, which turns the event loop until the answer is in, and Expect
 * turns a wait that runs out into an exception. What the server would refuse from a client is
 * written straight into the store between Stop and Start.
 */
#include "server/harness/backend.h"

#include <algorithm>

#include "core/validation.h"
#include "server/base/title.h"
#include "server/documents/indexes.h"
#include "server/operator.h"
#include "server/rights/user_rights.h"
#include "server/store/sqlite_store.h"

namespace tavlo {

TestPlayer::TestPlayer(std::unique_ptr<FaultyLink> link, Clock& clock, Project title, std::uint64_t seed)
    : ownLink(std::move(link)), clock(clock), title(title), random(seed) {
    Restart();
}

// emplace destroys the old Cloud before it builds the new one, so the two never share the link or
// the profile folder.
void TestPlayer::Restart() { cloud.emplace(*ownLink, clock, random, title, profile.path()); }

std::unique_ptr<FaultyLink> Backend::NewLink() {
    auto link = std::make_unique<FaultyLink>(clock, [this] { return Dial(); });
    // A guarded pointer, which turns null when the link's owner destroys it; whoever walks the
    // list must check for that.
    links.emplace_back(link.get());
    return link;
}

// The count before the insertion is the seed, so the first player gets 0 and the second 1. A deque
// keeps earlier references valid as players are added.
TestPlayer& Backend::AddVisitor() { return players.emplace_back(NewLink(), clock, title, players.size()); }

TestPlayer& Backend::AddPlayer() {
    TestPlayer& player = AddVisitor();
    if (Await([&](Done done) { player->auth.SignInAnonymously(done); }) != ErrorCode::None) {
        throw std::runtime_error("A new player could not sign in");
    }
    return player;
}

void Backend::PrepareProfile(const QString& folder, const QString& handle, ValueMap fields) {
    const ValueMap naming{{"handle", handle}, {"username", handle}, {"handleLower", handle.toLower()}};
    // The server takes only a handle that the game lets a player choose. Any other is from an account older than that
    // check, or the operator's doing.
    const bool choosable = handle == handle.trimmed() && !HandleValid(handle);
    // HandleValid returns something that tests false when it finds no fault, hence the negation
    // above.
    if (choosable) {
        for (const auto& [field, value] : naming) fields[field] = value;
    }
    // What matches counted is the server's to write.
    ValueMap counted;
    // Walks a copy, since the loop erases from fields itself.
    for (const auto& [field, value] : ValueMap(fields)) {
        if (!server::IsMatchStatistic(field, server::Title(title))) continue;
        counted[field] = value;
        fields.Erase(field);
    }

    QString id;
    {
        const auto link = NewLink();
        Random random(0);
        Cloud cloud(*link, clock, random, title, folder);
        Await([&](Done done) { cloud.auth.SignInAnonymously(done); });
        id = cloud.auth.UserId();
        const DocumentPath document{"Users", id};
        // Starts out true for a handle that is written later, as there is nothing to wait for.
        // Otherwise the listener must see the handle as well, because the answer to the merge
        // alone does not show it in the document.
        bool named = !choosable;
        const Listener own =
            cloud.documents.Listen(document, [&](const Value& seen) { named = named || seen["handle"] == handle; });
        const ErrorCode outcome = Await([&](Done done) { cloud.documents.Merge(document, fields, done); });
        Expect([&] { return outcome == ErrorCode::None && named; }, "The profile was refused");
    }
    if (!choosable) {
        for (const auto& [field, value] : naming) counted[field] = value;
    }
    // The block above has closed its Cloud and link by now, so this client is not among those
    // expected back.
    if (!counted.empty()) WriteWhileStopped({"Users", id}, counted);
}

// As the operator's tools write into the data folder; the service, down meanwhile, reads the account afresh. Whoever
// was connected is signed in again before the test goes on: a link is, once it has heard the answers to the greeting
// and to the resumption of the session.
void Backend::WriteWhileStopped(const DocumentPath& path, const ValueMap& fields) {
    constexpr int handshake = 2;
    std::vector<std::pair<QPointer<FaultyLink>, int>> connected;
    for (const auto& link : links) {
        // A link that had heard seven frames must hear two, one that had heard a single frame just
        // one. Links that had heard nothing are not waited for.
        if (link && link->FramesHeard() > 0) connected.emplace_back(link, std::min(link->FramesHeard(), handshake));
    }
    Stop();
    {
        // Lives in a block of its own, so that the store is closed before the service opens it
        // again.
        const std::unique_ptr<server::Store> store = server::OpenExistingStore(DataDir());
        const server::StoredDocument before = store->GetDocument(path.collection, path.id);
        ValueMap after = before.fields.IsMap() ? before.fields.AsMap() : ValueMap();
        for (const auto& [field, value] : fields) after[field] = value;
        store->PutDocument(path.collection, path.id, {after, before.version + 1});
        const server::Title game(title);
        // Entries come from the whole document, so the old and new sets are compared and only the
        // differences written. One Commit then covers the document and its index together.
        const std::set<server::IndexEntry> old = server::IndexEntriesOf(path, before.fields, game);
        const std::set<server::IndexEntry> fresh = server::IndexEntriesOf(path, after, game);
        for (const server::IndexEntry& entry : old) {
            if (!fresh.contains(entry)) store->RemoveFromIndex(entry);
        }
        for (const server::IndexEntry& entry : fresh) {
            if (!old.contains(entry)) store->AddToIndex(entry);
        }
        store->Commit();
    }
    Start();
    Expect(
        [&] {
            return std::ranges::all_of(
                connected, [](const auto& link) { return !link.first || link.first->FramesHeard() >= link.second; });
        },
        "The players did not come back");
}

void Backend::MakeAdministrator(TestPlayer& player) {
    bool appointed = false;
    const Listener own =
        player->documents.Listen(player.document(), [&](const Value& fields) { appointed = fields["admin"] == true; });
    // Works on the data folder while the service runs. The listener is in place beforehand, and
    // its sight of the flag ends the wait.
    server::MakeAdministrator(DataDir(), player.id());
    Expect([&] { return appointed; }, "The player did not become an administrator");
}

ErrorCode Backend::Await(const std::function<void(Done)>& request) {
    const QObject owner;
    std::optional<ErrorCode> outcome;
    // The callback writes to a local variable, so it is tied to an owner that lives no longer than
    // this call.
    request({&owner, [&](const Error& error) { outcome = error.code; }});
    Expect([&] { return outcome.has_value(); }, "A request was never answered");
    return *outcome;
}

void Backend::BreakLinks() {
    for (const auto& link : links) {
        if (link) link->Break();
    }
}

void Backend::Expect(const std::function<bool()>& condition, const char* complaint) {
    if (!RunUntil(condition)) throw std::runtime_error(complaint);
}

}  // namespace tavlo
