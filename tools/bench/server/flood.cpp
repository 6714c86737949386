#include "bench/server/flood.h"

#include <map>
#include <optional>
#include <ranges>

#include "bench/server/sockets.h"
#include "common/commands.h"
#include "platform/wire/messages.h"
#include "platform/wire/session.h"
#include "server/base/limits.h"
#include "server/base/values.h"

namespace tavlo::tools {
namespace {

using namespace std::chrono_literals;
using namespace wire;
using Stopwatch = std::chrono::steady_clock;

// With the flood's own, as many as one request may go through. A document is weighed as the server counts sizes.
constexpr qsizetype largeText = 1'000'000;
constexpr std::int64_t overhead = 64;
constexpr int largeDocuments = static_cast<int>(server::limits::bytesPerRequest / (largeText + overhead)) - 1;
// Of small values, each a byte in storage and 8 in weight: as many as a message holds.
constexpr qsizetype denseItems = 450'000;
constexpr std::int64_t denseWeight = denseItems * 8 + overhead;
constexpr int denseDocuments = static_cast<int>((server::limits::bytesPerRequest - largeText - overhead) / denseWeight);
constexpr Duration step = 250us;
constexpr Duration patience = 30s;
constexpr Duration pingInterval = 3s;
constexpr int samples = 3;

// A connection that asks and waits, which is all that an attacker needs.
class Link {
public:
    Link(Sockets& sockets, quint16 port) : sockets(sockets), channel(sockets.Connect(port)) {
        channel->received = [this](const QByteArray& frame) {
            const ServerMessage message = DecodeServerMessage(frame);
            if (const auto* reply = std::get_if<Reply>(&message)) replies.insert_or_assign(reply->id, *reply);
        };
        Ask(Hello{.title = "Zamrok"});
    }
    // The channel calls back into this very object.
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

    RequestId Post(Operation operation) {
        channel->Send(Encode(Request{++lastId, std::move(operation)}));
        return lastId;
    }

    // Empty until it comes.
    std::optional<Reply> Take(RequestId id) {
        const auto found = replies.find(id);
        if (found == replies.end()) return std::nullopt;
        Reply reply = found->second;
        replies.erase(found);
        return reply;
    }

    // Throws when the server has hung up, or would not answer.
    Reply Ask(Operation operation) {
        const RequestId id = Post(std::move(operation));
        for (const auto end = Stopwatch::now() + patience; Stopwatch::now() < end; sockets.RunFor(step)) {
            if (auto reply = Take(id)) return *reply;
        }
        throw std::runtime_error("The server did not answer the flood");
    }

    Value Do(Operation operation) {
        const Reply reply = Ask(std::move(operation));
        if (reply.error) throw std::runtime_error("Refused: " + reply.error.message.toStdString());
        return reply.value;
    }

private:
    Sockets& sockets;
    std::shared_ptr<Channel> channel;
    std::map<RequestId, Reply> replies;
    RequestId lastId = 0;
};

DocumentPath UserDocument(const QString& id) { return {"Users", id}; }

DocumentWrite Update(const DocumentPath& path, ValueMap fields) {
    return {DocumentWrite::Kind::Update, path, std::move(fields)};
}

// A whole number of units, as the server counts them for each byte of a message, of what is loaded, and of a reply.
std::int64_t OfMessage(const Operation& operation) {
    return Encode(Request{1, operation}).size() / server::limits::bytesPerCost;
}
std::int64_t OfReading(std::int64_t bytes) { return bytes / server::limits::readBytesPerCost; }

// One kind of request, and what it costs.
struct Attack {
    const char* name;
    Operation operation;
    std::int64_t cost;
};

}  // namespace

struct Flood::Attacker {
    explicit Attacker(quint16 port) : port(port) {
        const QString text(largeText, 'x');
        const auto stored = static_cast<std::int64_t>(server::StoredSize(ValueMap{{"x", text}}));
        // The flood's own accounts, which the server knows for strangers to each other.
        std::vector<QString> owners;
        for (int made = 0; made <= largeDocuments; ++made) {
            Link link(sockets, port);
            const Session session = ToSession(link.Do(SignInAnonymously{}));
            link.Do(Commit{{Update(UserDocument(session.user.id), {{"x", text}})}});
            owners.push_back(session.user.id);
            if (made == 0) token = session.token;
        }
        const QString own = owners.front();
        const Value items(ValueList(denseItems, Value(0)));
        const auto denseStored = static_cast<std::int64_t>(server::StoredSize(ValueMap{{"x", items}}));
        Commit dense;
        for (int made = 0; made < denseDocuments; ++made) {
            Link link(sockets, port);
            const Session session = ToSession(link.Do(SignInAnonymously{}));
            link.Do(Commit{{Update(UserDocument(session.user.id), {{"x", items}})}});
            dense.writes.push_back(Update(UserDocument(session.user.id), {{"blockedBy", Value::ArrayUnion({own})}}));
        }
        dense.writes.push_back(Update(UserDocument(own), {{"admin", true}}));
        const std::int64_t denseCost = server::limits::requestCost + OfMessage(dense) +
                                       std::ssize(dense.writes) * server::limits::readCost +
                                       denseDocuments * OfReading(denseStored) + OfReading(stored);

        // Blocking is a write into another's document that the rights let through, so each of these is loaded and
        // judged before the last write is refused.
        Commit named;
        for (const QString& owner : owners | std::views::drop(1)) {
            named.writes.push_back(Update(UserDocument(owner), {{"blockedBy", Value::ArrayUnion({own})}}));
        }
        named.writes.push_back(Update(UserDocument(own), {{"admin", true}}));
        const std::int64_t namedCost = server::limits::requestCost + OfMessage(named) +
                                       std::ssize(named.writes) * (server::limits::readCost + OfReading(stored));

        const GetDocument read{UserDocument(own)};
        const std::int64_t readCost = server::limits::readCost + OfMessage(read) + 2 * OfReading(stored);

        Commit absent;
        for (std::size_t write = 0; write < server::limits::writesPerBatch; ++write) {
            const QString id = QString("absent%1").arg(write, 22, 10, QChar('0'));
            absent.writes.push_back(Update(UserDocument(id), {{"blockedBy", Value::ArrayUnion({own})}}));
        }
        const std::int64_t absentCost =
            server::limits::requestCost + OfMessage(absent) + std::ssize(absent.writes) * server::limits::readCost;

        // A write of as many small values as a message holds, which the server decodes before it refuses it for size.
        const Commit frame{{Update(UserDocument(own), {{"y", items}})}};
        const std::int64_t frameCost =
            server::limits::requestCost + OfMessage(frame) + server::limits::readCost + OfReading(stored);

        attacks = {{"dense_frame", frame, frameCost},
                   {"named_batch", std::move(named), namedCost},
                   {"large_read", read, readCost},
                   {"absent_batch", std::move(absent), absentCost},
                   {"dense_batch", std::move(dense), denseCost}};
    }

    // A fresh allowance, for the same account.
    std::unique_ptr<Link> Connect() {
        auto link = std::make_unique<Link>(sockets, port);
        link->Do(Resume{token});
        return link;
    }

    void MeasureWorst() {
        double worst = 0;
        for (const auto& [name, operation, cost] : attacks) {
            std::vector<double> seconds;
            for (int sample = 0; sample < samples; ++sample) {
                const std::unique_ptr<Link> link = Connect();
                const auto start = Stopwatch::now();
                link->Ask(operation);
                seconds.push_back(std::chrono::duration<double>(Stopwatch::now() - start).count());
            }
            std::ranges::sort(seconds);
            const double middle = seconds[samples / 2];
            const double perUnit = middle / static_cast<double>(cost) * 1e6;
            worst = std::max(worst, perUnit);
            PrintFigure(QString("flood_%1_units").arg(name), static_cast<double>(cost));
            PrintFigure(QString("flood_%1_ms").arg(name), middle * 1000, 2);
            PrintFigure(QString("flood_%1_us_per_unit").arg(name), perUnit, 2);
        }
        PrintFigure("flood_worst_us_per_unit", worst, 2);
    }

    // On the flood's own thread: what goes wrong there, Stop throws again.
    void Run(const std::atomic<bool>& running) {
        try {
            SendUntilStopped(running);
        } catch (const std::runtime_error&) {
            failure = std::current_exception();
        }
    }

    // Sends one request after another until told to stop, each once the allowance can pay for it, as the flood
    // reckons it: a refused request would only cost allowance that buys nothing.
    void SendUntilStopped(const std::atomic<bool>& running) {
        constexpr double refill = server::limits::allowancePerSecond;
        constexpr double depth = server::limits::allowance * 0.95;
        std::unique_ptr<Link> link = Connect();
        RequestId pending = noReply;
        double owed = 0;
        auto settled = Stopwatch::now();
        Stopwatch::time_point sentAt{};
        Stopwatch::time_point pinged = settled;
        std::size_t next = 0;
        while (running) {
            sockets.RunFor(step);
            const auto now = Stopwatch::now();
            owed = std::max(0.0, owed - std::chrono::duration<double>(now - settled).count() * refill);
            settled = now;
            if (now - pinged > pingInterval) {
                link->Post(Ping{});
                owed += server::limits::readCost;
                pinged = now;
            }
            if (pending != noReply) {
                const std::optional<Reply> reply = link->Take(pending);
                if (!reply && now - sentAt > patience) {
                    ++hungUp;
                    link = Connect();
                    pending = noReply;
                }
                if (!reply) continue;
                pending = noReply;
                ++answered;
                refused += reply->error.code == ErrorCode::TooManyRequests;
                next = (next + 1) % attacks.size();
            }
            const auto cost = static_cast<double>(attacks[next].cost);
            if (owed + cost > depth) continue;
            owed += cost;
            pending = link->Post(attacks[next].operation);
            sentAt = now;
            ++sent;
        }
    }

    quint16 port;
    Sockets sockets;
    QString token;
    std::vector<Attack> attacks;
    int sent = 0;
    int answered = 0;
    int refused = 0;
    int hungUp = 0;
    std::exception_ptr failure;
};

Flood::Flood(quint16 port) : attacker(std::make_unique<Attacker>(port)) {}

Flood::~Flood() {
    running = false;
    if (thread.joinable()) thread.join();
}

void Flood::MeasureWorst() { attacker->MeasureWorst(); }

void Flood::Start() {
    running = true;
    thread = std::thread([this] { attacker->Run(running); });
}

void Flood::Stop() {
    running = false;
    thread.join();
    if (attacker->failure) std::rethrow_exception(attacker->failure);
    PrintFigure("flood_requests", attacker->sent);
    PrintFigure("flood_answered", attacker->answered);
    PrintFigure("flood_slowed_down", attacker->refused);
    PrintFigure("flood_hung_up", attacker->hungUp);
}

}  // namespace tavlo::tools
