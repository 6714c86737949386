#include "server/harness/backend.h"

#include "server/operator.h"

namespace tavlo {

TestPlayer::TestPlayer(std::unique_ptr<FaultyLink> link, Clock& clock, Project title, std::uint64_t seed)
    : ownLink(std::move(link)), clock(clock), title(title), random(seed) {
    Restart();
}

void TestPlayer::Restart() { cloud.emplace(*ownLink, clock, random, title, profile.path()); }

std::unique_ptr<FaultyLink> Backend::NewLink() {
    auto link = std::make_unique<FaultyLink>(clock, [this] { return Dial(); });
    links.emplace_back(link.get());
    return link;
}

TestPlayer& Backend::AddVisitor() { return players.emplace_back(NewLink(), clock, title, players.size()); }

TestPlayer& Backend::AddPlayer() {
    TestPlayer& player = AddVisitor();
    if (Await([&](Done done) { player->auth.SignInAnonymously(done); }) != ErrorCode::None) {
        throw std::runtime_error("A new player could not sign in");
    }
    return player;
}

void Backend::PrepareProfile(const QString& folder, const QString& handle, ValueMap fields) {
    fields["handle"] = handle;
    fields["username"] = handle;
    fields["handleLower"] = handle.toLower();

    const auto link = NewLink();
    Random random(0);
    Cloud cloud(*link, clock, random, title, folder);
    Await([&](Done done) { cloud.auth.SignInAnonymously(done); });
    const DocumentPath document{"Users", cloud.auth.UserId()};
    bool named = false;
    const Listener own = cloud.documents.Listen(document, [&](const Value& seen) { named = seen["handle"] == handle; });
    const ErrorCode outcome = Await([&](Done done) { cloud.documents.Merge(document, fields, done); });
    Expect([&] { return outcome == ErrorCode::None && named; }, "The profile was refused");
}

void Backend::MakeAdministrator(TestPlayer& player) {
    bool appointed = false;
    const Listener own =
        player->documents.Listen(player.document(), [&](const Value& fields) { appointed = fields["admin"] == true; });
    server::MakeAdministrator(DataDir(), player.id());
    Expect([&] { return appointed; }, "The player did not become an administrator");
}

ErrorCode Backend::Await(const std::function<void(Done)>& request) {
    const QObject owner;
    std::optional<ErrorCode> outcome;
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
