/*
 * Takes raw frames from connections, charges for them, and runs each connection's requests through
 * the router in the order they came. A frame goes from Receive through Afford into the backlog,
 * and Drain hands the front request to Serve while nothing holds it back. Two things do: a sign-in
 * still unanswered, marked by busy, and an open commit group ahead of a read, noted in waiting.
 * The sign-in's reply or the settling of the group starts Drain again.
 */
#include "server/sessions/dispatcher.h"

#include "platform/base/clock.h"
#include "server/sessions/bill.h"
#include "server/sessions/router.h"
#include "server/sessions/sessions.h"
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

bool IsQuery(const Operation& operation) {
    if (const auto* read = std::get_if<ReadTree>(&operation)) return read->query.has_value();
    if (const auto* listen = std::get_if<ListenToTree>(&operation)) return listen->query.has_value();
    return IsOneOf<QueryDocuments>(operation);
}

// The order of the tests matters: a ReadTree with a query is also one of the Reads, and would be
// charged readCost if IsQuery did not come first.
int CostOf(const Operation& operation) {
    if (SignsIn(operation)) return limits::signInCost;
    if (IsQuery(operation)) return limits::queryCost;
    return Reads(operation) || IsOneOf<Ping, Unlisten, SendVoice>(operation) ? limits::readCost : limits::requestCost;
}

// The size of the reply.
qsizetype Answer(const Connection& connection, RequestId id, const Error& error, const Value& value = {}) {
    return id == noReply ? 0 : connection.Send(Reply{id, error, error ? Value() : value});
}

}  // namespace

Dispatcher::Dispatcher(Clock& clock, GroupCommit& commits, Sessions& sessions, Router& router)
    : clock(clock), commits(commits), sessions(sessions), router(router) {
    commits.OnSettled([this] { ResumeWaiting(); });
}

void Dispatcher::Receive(ConnectionId id, const QByteArray& frame) {
    const ConnectionPtr connection = sessions.Find(id);
    if (!connection) return;
    connection->silentFor = {};

    const std::int64_t sizeCost = frame.size() / limits::bytesPerCost;
    Request request;
    try {
        request = DecodeRequest(frame);
    } catch (const MalformedRequest& malformed) {
        if (!Afford(*connection, malformed.id, sizeCost + limits::requestCost)) return;
        Answer(*connection, malformed.id, {ErrorCode::BadRequest, malformed.what()});
        return;
    } catch (const DecodeError&) {
        return sessions.Close(id);
    }
    if (!Afford(*connection, request.id, sizeCost + CostOf(request.operation))) return;
    // Answered ahead of the backlog, so a ping gets its reply even while a sign-in or an open
    // group holds up the rest.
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
        const bool reads = Reads(connection->backlog.front().operation);
        if (!reads && serving == Serving::ReadsOnly) return;
        // The group's writes show in memory before they are on disk, so the read stays at the
        // front until ResumeWaiting, and holds up the writes behind it too.
        if (reads && commits.IsOpen()) {
            waiting.insert(connection->id);
            return;
        }
        const Request request = std::move(connection->backlog.front());
        connection->backlog.pop_front();
        Serve(connection, request);
    }
}

void Dispatcher::Serve(const ConnectionPtr& connection, const Request& request) {
    const bool holdsTheRest = SignsIn(request.operation);
    // Set before Route, since the reply may come during the call: set afterwards, it would stay
    // true and the backlog would never move again.
    connection->busy = holdsTheRest;
    router.Route(connection, request,
                 [this, connection, id = request.id, holdsTheRest](const Error& error, const Value& value) {
                     // By now it can only be owed, and the requests behind it pay for it.
                     const qsizetype replied = Answer(*connection, id, error, value);
                     connection->allowance.Spend(ReadingCost(replied), clock.Now());
                     if (!holdsTheRest) return;
                     connection->busy = false;
                     // Posted, not called, because the reply may come inside the loop of a Drain
                     // further up the stack, which would then be entered again.
                     clock.Post(&owner, [this, connection] { Drain(connection); });
                 });
}

// Everybody reads before anybody writes again, or a steady stream of writes would starve the readers.
void Dispatcher::ResumeWaiting() {
    // Emptied first, since the second pass can fill it again. With a backlog of read, write, read,
    // the first pass serves the read and stops at the write; the second serves the write, and if
    // that opens a group, the last read waits anew.
    const std::set<ConnectionId> resumed = std::exchange(waiting, {});
    for (const Serving serving : {Serving::ReadsOnly, Serving::Everything}) {
        for (const ConnectionId id : resumed) {
            if (const ConnectionPtr connection = sessions.Find(id)) Drain(connection, serving);
        }
    }
}

}  // namespace tavlo::server
