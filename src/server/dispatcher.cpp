#include "server/dispatcher.h"

#include "platform/base/clock.h"
#include "platform/base/owned.h"
#include "server/base/worker.h"
#include "server/connections/bill.h"
#include "server/documents/documents.h"
#include "server/requests/sessions.h"
#include "server/router.h"
#include "server/store/group_commit.h"

namespace tavlo::server {
namespace {

using namespace wire;

template <typename... Kinds>
bool IsOneOf(const Operation& operation) {
    return (std::holds_alternative<Kinds>(operation) || ...);
}

bool Reads(const Operation& operation) {
    return IsOneOf<Resume, GetDocument, QueryDocuments, ListenToDocument, ReadTree, ListenToTree>(operation);
}

// The requests behind these depend on who the connection turns out to be.
bool SignsIn(const Operation& operation) {
    return IsOneOf<SignInAnonymously, SignInWithEmail, LinkEmail, RequestPasswordReset>(operation);
}

// A sign-in by token takes effect with its commit, as these do.
bool HoldsTheRest(const Operation& operation) { return SignsIn(operation) || IsOneOf<Resume>(operation); }

// What changes the store shares the open group's commit, and its outcome, with the writes beside it; sound, which never
// waits, goes at once too. Anything else reads, or changes memory alone, as a voice join or a logged event does, and so
// waits until the open group has settled: it then sees only what is stored, and its answer is what it did, which no
// group's failure can contradict.
bool JoinsTheGroup(const Operation& operation) {
    return SignsIn(operation) ||
           IsOneOf<Commit, SetTree, UpdateTree, SetOnDisconnect, CallFunction, SendVoice>(operation);
}

bool IsQuery(const Operation& operation) {
    if (const auto* read = std::get_if<ReadTree>(&operation)) return read->query.has_value();
    if (const auto* listen = std::get_if<ListenToTree>(&operation)) return listen->query.has_value();
    return IsOneOf<QueryDocuments>(operation);
}

int CostOf(const Operation& operation) {
    if (SignsIn(operation)) return limits::signInCost;
    if (IsQuery(operation)) return limits::queryCost;
    return Reads(operation) || IsOneOf<Ping, Unlisten, SendVoice>(operation) ? limits::readCost : limits::requestCost;
}

// A refusal's value is null, but for the seconds that a sign-in must wait.
Value ValueOf(const Error& error, const Value& value) {
    if (!error) return value;
    return error.wait > 0 ? Value(static_cast<std::int64_t>(error.wait)) : Value();
}

// The size of the reply.
qsizetype Answer(const Connection& connection, RequestId id, const Error& error, const Value& value = {}) {
    return id == noReply ? 0 : connection.Send(Reply{id, error, ValueOf(error, value)});
}

}  // namespace

Dispatcher::Dispatcher(Clock& clock, GroupCommit& commits, Sessions& sessions, Router& router, Documents& documents,
                       Worker& worker)
    : clock(clock), commits(commits), sessions(sessions), router(router), documents(documents), worker(worker) {
    commits.OnSettled([this] { ResumeWaiting(); });
}

void Dispatcher::Receive(ConnectionId id, const QByteArray& frame) {
    const ConnectionPtr connection = sessions.Find(id);
    if (!connection) return;
    connection->silentFor = {};
    connection->frames.push_back(frame);
    if (connection->frames.size() == 1) Decode(connection);
}

// In the order in which they came. A large one is decoded on the worker, while those behind it wait.
void Dispatcher::Decode(const ConnectionPtr& connection) {
    while (!connection->frames.empty() && connection->IsOpen()) {
        const QByteArray frame = connection->frames.front();
        if (frame.size() > limits::frameBytesInLine) {
            const auto decoded = std::make_shared<Decoded>();
            worker.Run([frame, decoded] { *decoded = Decoded::Of(frame); },
                       Owned(&owner, [this, connection, decoded, size = frame.size()] {
                           if (!connection->IsOpen()) return connection->frames.clear();
                           Take(connection, size, std::move(*decoded));
                           connection->frames.pop_front();
                           Decode(connection);
                       }));
            return;
        }
        Take(connection, frame.size(), Decoded::Of(frame));
        connection->frames.pop_front();
    }
    connection->frames.clear();
}

Dispatcher::Decoded Dispatcher::Decoded::Of(const QByteArray& frame) {
    try {
        return {DecodeRequest(frame), nullptr};
    } catch (const DecodeError&) {
        return {std::nullopt, std::current_exception()};
    }
}

void Dispatcher::Take(const ConnectionPtr& connection, qsizetype frameSize, Decoded decoded) {
    const std::int64_t sizeCost = frameSize / limits::bytesPerCost;
    try {
        if (decoded.failure) std::rethrow_exception(decoded.failure);
    } catch (const MalformedRequest& malformed) {
        if (!Afford(*connection, malformed.id, sizeCost + limits::requestCost)) return;
        Answer(*connection, malformed.id, {ErrorCode::BadRequest, malformed.what()});
        return;
    } catch (const DecodeError&) {
        return sessions.Close(connection->id);
    }
    Request& request = *decoded.request;
    if (!Afford(*connection, request.id, sizeCost + CostOf(request.operation))) return;
    if (IsOneOf<Ping>(request.operation)) {
        Answer(*connection, request.id, {});
        return;
    }
    connection->backlog.push_back(std::move(request));
    Drain(connection);
}

bool Dispatcher::Afford(Connection& connection, RequestId id, std::int64_t cost) {
    const Allowance::Verdict verdict = connection.allowance.Spend(cost, clock.Now());
    if (verdict == Allowance::Verdict::Refused) Answer(connection, id, {ErrorCode::TooManyRequests, "Slow down"});
    if (verdict == Allowance::Verdict::Flooding) sessions.Close(connection.id);
    return verdict == Allowance::Verdict::Granted;
}

void Dispatcher::Drain(const ConnectionPtr& connection, Serving serving) {
    while (!connection->busy && !connection->backlog.empty()) {
        const bool waits = !JoinsTheGroup(connection->backlog.front().operation);
        if (!waits && serving == Serving::WaitersOnly) return;
        if (waits && commits.IsOpen()) {
            waiting.insert(connection->id);
            return;
        }
        const Request request = std::move(connection->backlog.front());
        connection->backlog.pop_front();
        Serve(connection, request);
    }
}

void Dispatcher::Serve(const ConnectionPtr& connection, const Request& request) {
    const bool holdsTheRest = HoldsTheRest(request.operation);
    connection->busy = holdsTheRest;
    try {
        const Documents::Attempt attempt(documents, connection->prefetched);
        router.Route(connection, request,
                     [this, connection, id = request.id, holdsTheRest](const Error& error, const Value& value) {
                         // By now it can only be owed, and the requests behind it pay for it.
                         const qsizetype replied = Answer(*connection, id, error, value);
                         connection->allowance.Spend(ReadingCost(replied), clock.Now());
                         if (!holdsTheRest) return;
                         connection->busy = false;
                         clock.Post(&owner, [this, connection] { Drain(connection); });
                     });
    } catch (const Documents::Deferred& deferred) {
        return Prefetch(connection, request, deferred.paths);
    }
    connection->paidThisTry = connection->paidBefore = 0;
    // Letting go of many small values takes a while too.
    if (PrefetchedPtr prefetched = std::move(connection->prefetched)) {
        worker.Run([prefetched = std::move(prefetched)]() mutable { prefetched.reset(); }, [] {});
    }
}

void Dispatcher::Prefetch(const ConnectionPtr& connection, const Request& request,
                          const std::vector<DocumentPath>& paths) {
    connection->paidBefore = std::exchange(connection->paidThisTry, 0);
    if (!connection->prefetched) connection->prefetched = std::make_shared<Prefetched>();
    connection->busy = true;
    documents.Prefetch(connection->prefetched, paths, worker, Owned(&owner, [this, connection, request] {
                           connection->busy = false;
                           if (!connection->IsOpen()) return;
                           connection->backlog.push_front(request);
                           Drain(connection);
                       }));
}

// Everybody who waited is served before anybody writes again, or a steady stream of writes would starve the readers.
void Dispatcher::ResumeWaiting() {
    const std::set<ConnectionId> resumed = std::exchange(waiting, {});
    for (const Serving serving : {Serving::WaitersOnly, Serving::Everything}) {
        for (const ConnectionId id : resumed) {
            if (const ConnectionPtr connection = sessions.Find(id)) Drain(connection, serving);
        }
    }
}

}  // namespace tavlo::server
