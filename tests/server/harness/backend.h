#pragma once

#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "platform/base/random.h"
#include "platform/cloud/cloud.h"
#include "server/harness/faulty_link.h"

namespace tavlo {

// One player's end of the back end, with a profile folder of its own.
class TestPlayer {
public:
    TestPlayer(std::unique_ptr<FaultyLink> link, Clock& clock, Project title, std::uint64_t seed);

    Cloud* operator->() { return &*cloud; }
    Cloud& operator*() { return *cloud; }
    FaultyLink& link() { return *ownLink; }
    QString id() const { return cloud->auth.UserId(); }
    DocumentPath document() const { return {"Users", id()}; }
    QString folder() const { return profile.path(); }

    // Quits the game and starts it again, on the same profile.
    void Restart();

private:
    std::unique_ptr<FaultyLink> ownLink;
    Clock& clock;
    Project title;
    Random random;
    QTemporaryDir profile;
    std::optional<Cloud> cloud;
};

template <typename Result>
struct Outcome {
    Error error;
    Result result;
};

// A real service on a data folder of its own, and players who are connected to it.
class Backend {
public:
    virtual ~Backend() = default;

    // Runs the event loop until the condition holds; false when it still does not after a generous while.
    virtual bool RunUntil(const std::function<bool()>& condition) = 0;
    // Without warning. The players come back by themselves after Start.
    virtual void Stop() = 0;
    virtual void Start() = 0;

    QString DataDir() const { return data.path(); }
    // For a client that the test builds itself. It must not outlive the back end.
    std::unique_ptr<FaultyLink> NewLink();
    // Not yet connected, nor signed in.
    TestPlayer& AddVisitor();
    // Signed in to a new account.
    TestPlayer& AddPlayer();
    // Leaves in the folder what an earlier run would have: the sign-in of a new account, with that handle and those
    // further fields. A handle that the game would not let a player choose is put in while the service is down.
    void PrepareProfile(const QString& folder, const QString& handle, ValueMap fields = {});
    void MakeAdministrator(TestPlayer& player);
    // As the operator's tools would, while the service is down; whoever was connected comes back before it returns.
    void WriteWhileStopped(const DocumentPath& path, const ValueMap& fields);

    // Make a request and run until it is answered:
    //     backend.Await([&](Done done) { ann->realtime.Set(path, 1, done); })
    //     backend.Await<Value>([&](auto answer) { ann->realtime.Read(path, answer); }).result
    ErrorCode Await(const std::function<void(Done)>& request);
    template <typename Result>
    Outcome<Result> Await(const std::function<void(Callback<Result>)>& request) {
        const QObject owner;
        std::optional<Outcome<Result>> outcome;
        request({&owner, [&](const Error& error, const Result& result) { outcome = {error, result}; }});
        Expect([&] { return outcome.has_value(); }, "A request was never answered");
        return *outcome;
    }

protected:
    Backend(Clock& clock, Project title) : clock(clock), title(title) {}

    virtual std::unique_ptr<Link> Dial() = 0;
    void BreakLinks();
    void RemovePlayers() { players.clear(); }

    Clock& clock;
    Project title;

private:
    void Expect(const std::function<bool()>& condition, const char* complaint);

    QTemporaryDir data;
    std::vector<QPointer<FaultyLink>> links;
    std::deque<TestPlayer> players;
};

}  // namespace tavlo
