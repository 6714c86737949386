#include "server/router.h"

#include "platform/base/clock.h"
#include "server/auth/accounts.h"
#include "server/auth/password_reset.h"
#include "server/base/configuration.h"
#include "server/base/limits.h"
#include "server/base/names.h"
#include "server/base/title.h"
#include "server/connections/bill.h"
#include "server/connections/listeners.h"
#include "server/extras/analytics.h"
#include "server/extras/pushes.h"
#include "server/requests/document_requests.h"
#include "server/requests/sessions.h"
#include "server/requests/tree_requests.h"
#include "server/store/group_commit.h"
#include "server/voice/voice_relay.h"

namespace tavlo::server {
namespace {

using namespace wire;

// One request being served. An operation either gives its answer, or takes `done` and answers later.
class Call {
public:
    Call(const Router::Services& services, const ConnectionPtr& connection, RequestId id)
        : services(services), connection(connection), id(id) {}

    void Start(const SignInAnonymously&, Completion done) { services.accounts.SignUp(connection, std::move(done)); }
    void Start(const SignInWithEmail& login, Completion done) {
        services.accounts.LogIn(connection, login, std::move(done));
    }
    void Start(const LinkEmail& link, Completion done) { services.accounts.Link(connection, link, std::move(done)); }
    void Start(const RequestPasswordReset& reset, Completion done) {
        services.passwordReset.Request(reset.email, std::move(done));
    }

    // Sound is passed on at once, and never waits for a commit.
    void Start(const SendVoice& frame, Completion done) {
        if (connection->IsSignedIn()) services.voice.Relay(*connection, frame);
        done({}, {});
    }

    template <typename Kind>
    void Start(const Kind& operation, Completion done) {
        const auto answer = std::make_shared<Value>();
        const auto serve = [&] {
            if constexpr (std::is_void_v<decltype(Serve(operation))>) {
                Serve(operation);
            } else {
                *answer = Serve(operation);
            }
        };
        services.commits.Run(serve, [answer, done = std::move(done)](const Error& error) { done(error, *answer); });
    }

private:
    Value Serve(const Hello& hello) {
        if (hello.version != protocolVersion) {
            throw Refusal(ErrorCode::WrongVersion, "This server speaks another version of the game");
        }
        if (hello.title != services.title.name) {
            throw Refusal(ErrorCode::WrongTitle, QString("This server is for %1").arg(services.title.name));
        }
        connection->greeted = true;
        return services.configuration.Values();
    }
    void Serve(const Ping&) {}
    Value Serve(const Resume& resume) { return services.accounts.Resume(*connection, resume.token); }

    Value Serve(const GetDocument& get) {
        return ToValue(services.documents.Get(Reader(get.path), get.path, Charge()));
    }
    Value Serve(const QueryDocuments& find) { return services.documents.Query(User(), find.query, Charge()); }
    void Serve(const ListenToDocument& listen) {
        Listen(services.documents.Watch(Reader(listen.path), listen.path, Charge()));
    }
    void Serve(const Commit& commit) { services.documents.Commit(Writer(), commit, Charge()); }

    Value Serve(const ReadTree& read) { return services.tree.Read(User(), read.path, read.query, Charge()); }
    void Serve(const ListenToTree& listen) { Listen(services.tree.Watch(User(), listen.path, listen.query, Charge())); }
    void Serve(const SetTree& set) { services.tree.Set(TreeWriter(set.path), set, Charge()); }
    void Serve(const UpdateTree& update) { services.tree.Update(TreeWriter(update.path), update, Charge()); }
    // An armed write is judged again and stored when it runs, when the connection that would pay is gone; so it pays
    // for that as it is armed, as much as judging and storing it would cost now.
    void Serve(const SetOnDisconnect& set) {
        const Bill charge = Charge();
        std::int64_t judging = 0;
        const std::int64_t storing = services.tree.CheckSet(Writer(), {set.path, set.value}, [&](std::int64_t cost) {
            charge(cost);
            judging += cost;
        });
        auto& armed = connection->onDisconnect;
        if (armed.size() >= limits::onDisconnectWrites && !armed.contains(set.path)) {
            throw Refusal(ErrorCode::TooManyRequests, "Too many on-disconnect writes");
        }
        charge(judging + storing);
        services.sessions.Arm(*connection, set.path, set.value);
    }
    void Serve(const Unlisten& unlisten) { services.listeners.Remove(connection->id, unlisten.listener); }

    void Serve(const CallFunction& call) {
        if (call.name != "sendNotification") throw Refusal(ErrorCode::BadRequest, "No such function");
        services.pushes.SendNotification(Writer(), call.arguments, Charge());
    }
    Value Serve(const FetchConfig&) { return services.configuration.Values(); }
    void Serve(const LogEvent& event) { services.analytics.Log(User(), event.name, event.parameters, Charge()); }

    void Serve(const JoinVoice& join) { services.voice.Join(connection, join.channel); }
    void Serve(const LeaveVoice&) { services.voice.Leave(*connection); }

    // Paid from the same allowance as the request itself, before the work is done, so that a small request that has
    // the server go through large values costs what going through them costs.
    Bill Charge() const {
        return [this](std::int64_t cost) {
            const std::int64_t paid = std::min(cost, connection->paidBefore);
            connection->paidBefore -= paid;
            connection->paidThisTry += cost;
            if (cost > paid &&
                connection->allowance.Spend(cost - paid, services.clock.Now()) != Allowance::Verdict::Granted) {
                throw Refusal(ErrorCode::TooManyRequests, "Slow down");
            }
        };
    }

    // The first event carries the value as a reply would, and is owed by its size in the same way once it is sent;
    // the later ones are the server's own pushes.
    void Listen(const Listeners::Subscription& subscription) {
        const qsizetype sent = services.listeners.Add(*connection, id, subscription);
        connection->allowance.Spend(ReadingCost(sent), services.clock.Now());
    }

    const QString& User() const {
        if (!connection->IsSignedIn()) throw Refusal(ErrorCode::NotSignedIn, "Sign in first");
        return connection->userId;
    }

    const QString& Reader(const DocumentPath& path) const {
        return path.collection == collections::leaderboards ? connection->userId : User();
    }

    const QString& Writer() const {
        if (connection->disabled) throw Refusal(ErrorCode::Denied, "The account has been deleted");
        return User();
    }

    // The refused presence write is how a client learns that its account is gone.
    const QString& TreeWriter(const QString& path) const {
        if (connection->disabled && path.section('/', 0, 0) == roots::online) {
            throw Refusal(ErrorCode::LockedOut, "The account has been deleted");
        }
        return Writer();
    }

    const Router::Services& services;
    const ConnectionPtr& connection;
    RequestId id;
};

}  // namespace

void Router::Route(const ConnectionPtr& connection, const Request& request, Completion done) {
    if (!connection->greeted && !std::holds_alternative<Hello>(request.operation)) {
        return done({ErrorCode::BadRequest, "Say hello first"}, {});
    }
    Call call(services, connection, request.id);
    std::visit([&](const auto& operation) { call.Start(operation, std::move(done)); }, request.operation);
}

}  // namespace tavlo::server
