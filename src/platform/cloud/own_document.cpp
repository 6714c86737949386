/*
 * Joins the fields last confirmed by the server with a queue of updates still to be answered, and
 * publishes the outcome through a feed. An update is queued and saved first; with `live` held it
 * is also sent at once, otherwise it waits for CatchUp. That replays the queue from the front, one
 * update per answer, and listens to the server once the queue is empty. Losing the connection
 * drops `live`, and the queue is shown on top of the confirmed fields again.
 */
#include "platform/cloud/own_document.h"

#include <QUuid>

#include <algorithm>

#include "platform/base/log.h"
#include "platform/cloud/auth.h"
#include "platform/cloud/connection.h"
#include "platform/cloud/subscriptions.h"

namespace tavlo {
namespace {

constexpr char users[] = "Users";
constexpr Duration pauseBeforeRetry = std::chrono::seconds(2);
constexpr Duration saveDelay = std::chrono::seconds(1);

}  // namespace

OwnDocument::OwnDocument(Connection& connection, Subscriptions& subscriptions, const Auth& auth, Clock& clock,
                         const QString& folder)
    : connection(connection),
      subscriptions(subscriptions),
      auth(auth),
      clock(clock),
      file(folder, "own_document.cbor"),
      feed(clock) {
    // Must come before FollowUser, which compares the loaded user with the signed-in one; the
    // other way round, the kept updates would not be there to be matched.
    Load();
    FollowUser();
    connect(&auth, &Auth::UserChanged, this, &OwnDocument::FollowUser);
    connect(&connection, &Connection::Ready, this, &OwnDocument::CatchUp);
    connect(&connection, &Connection::Lost, this, &OwnDocument::GoOffline);
}

// Writes what the timer of SaveSoon has not got to yet.
OwnDocument::~OwnDocument() {
    if (unsaved) Save();
}

bool OwnDocument::Is(const DocumentPath& path) const {
    return auth.CurrentUser() && path == DocumentPath{users, userId};
}

void OwnDocument::Update(const ValueMap& fields, Done done) {
    // Going by the time keeps the numbers rising even after the file is put back from a backup.
    lastSequence = std::max(lastSequence + 1, ToUnixMs(clock.UtcNow()));
    const Unanswered update{lastSequence, fields, clock.UtcNow()};
    const auto finish = [&](const Error& error) {
        // Posted, so the callback does not run inside Update, and comes after the feed has shown
        // the change.
        clock.Post(this, [this, done, error] {
            Show();
            done(error);
        });
    };
    try {
        // A trial on an empty document, whose result is dropped: an update that ApplyWrite refuses
        // is reported here and never queued.
        ApplyWrite(ValueMap(), WriteOf(update), update.madeAt);
    } catch (const Refusal& refusal) {
        return finish(refusal.error);
    }

    unanswered.push_back(update);
    const bool kept = Save();
    if (live) return Send(update, {this, [=, this](const Error& error) { OnAnswer(update.sequence, error, done); }});
    if (kept) return finish({});
    unanswered.pop_back();
    finish({ErrorCode::Storage, "The update cannot be kept for later"});
}

DocumentWrite OwnDocument::WriteOf(const Unanswered& update) const {
    return {DocumentWrite::Kind::Update, {users, userId}, update.fields};
}

void OwnDocument::Send(const Unanswered& update, Done done) {
    connection.Request(wire::Commit{{WriteOf(update)}, {}, origin, update.sequence}, std::move(done));
}

void OwnDocument::OnAnswer(std::int64_t sequence, const Error& error, const Done& done) {
    if (error.code == ErrorCode::Offline) return done({});  // It stays queued, like one made offline.
    // Found by number and not by position, since several updates may be under way while `live` is
    // held.
    std::erase_if(unanswered, [&](const Unanswered& update) { return update.sequence == sequence; });
    if (error) {
        Save();  // Or a crash would have the next run try what the caller was told had failed.
    } else {
        SaveSoon();
    }
    done(error);
}

// What belongs to a player who was signed out is kept until somebody else signs in.
void OwnDocument::FollowUser() {
    live.Stop();
    if (!auth.CurrentUser()) return;
    // The same player coming back keeps the queue and the confirmed fields. For another one all of
    // it goes, watchers included, and the numbers are sent under a new origin.
    if (auth.UserId() != userId) {
        userId = auth.UserId();
        origin = QUuid::createUuid().toString(QUuid::Id128);
        confirmed.reset();
        unanswered.clear();
        feed.Reset();
    }
    Show();
    CatchUp();
}

void OwnDocument::CatchUp() {
    // Does nothing while a replay is under way, which keeps it to one update at a time. With three
    // queued, OnReplayed leads back here after each answer, and the fourth pass starts listening.
    if (live || replaying || !connection.SignedIn()) return;
    if (!unanswered.empty()) {
        replaying = true;
        return Send(unanswered.front(), {this, [this](const Error& error) { OnReplayed(error); }});
    }
    const auto confirm = [this](const Value& fields) {
        confirmed = fields;
        SaveSoon();
        Show();
    };
    live = subscriptions.Listen(wire::ListenToDocument{{users, userId}}, confirm, {});
}

void OwnDocument::OnReplayed(const Error& error) {
    replaying = false;
    if (error.code == ErrorCode::Offline) return;
    // These two errors leave the update at the front for another try after the pause; other
    // refusals drop it below.
    if (error.code == ErrorCode::TooManyRequests || error.code == ErrorCode::Storage) {
        clock.After(pauseBeforeRetry, this, [this] { CatchUp(); });
        return;
    }
    if (!unanswered.empty()) {
        if (error) TAVLO_DEBUG() << "An update made offline was refused: " << error.message;
        // The update is about to leave the queue, and the listener has yet to bring its effect.
        // With 5 confirmed and an update to 7, the feed shows 7; without this step it would fall
        // back to 5 until the server's fields arrive.
        if (!error && confirmed) confirmed = WithUpdate(*confirmed, unanswered.front());
        unanswered.pop_front();
        SaveSoon();
    }
    CatchUp();
    Show();
}

void OwnDocument::GoOffline() {
    live.Stop();
    Show();
}

Value OwnDocument::WithUpdate(const Value& fields, const Unanswered& update) const {
    try {
        return ApplyWrite(fields, WriteOf(update), update.madeAt);
    } catch (const Refusal&) {
        return fields;
    }
}

// Publishes nothing until some fields were confirmed or loaded. Queued updates are laid on in
// order, so the later of two for the same key wins.
void OwnDocument::Show() {
    if (!confirmed) return;
    Value shown = *confirmed;
    if (!live) {
        for (const Unanswered& update : unanswered) shown = WithUpdate(shown, update);
    }
    feed.Publish(shown);
}

void OwnDocument::Load() {
    const Value kept = file.Load();
    if (kept.IsNull()) return;
    try {
        for (const Value& update : kept["updates"].AsList()) {
            unanswered.push_back({update["sequence"].AsInteger(), update["fields"].AsMap(), update["at"].AsInstant()});
        }
        if (kept["fields"].IsMap()) confirmed = kept["fields"];
        lastSequence = kept["sequence"].AsInteger();
        origin = kept["origin"].AsText();
        // Read last, so that a DecodeError in an earlier entry leaves no user named.
        userId = kept["user"].AsText();
    } catch (const DecodeError& error) {
        // With no user named, FollowUser discards whatever was read.
        qCWarning(logTavlo) << "The kept account cannot be read:" << error.what();
    }
}

bool OwnDocument::Save() {
    ValueList updates;
    for (const Unanswered& update : unanswered) {
        updates.push_back(ValueMap{{"sequence", update.sequence}, {"fields", update.fields}, {"at", update.madeAt}});
    }
    unsaved = false;
    return file.Save(ValueMap{{"user", userId},
                              {"origin", origin},
                              {"sequence", lastSequence},
                              {"fields", confirmed.value_or(Value())},
                              {"updates", updates}});
}

void OwnDocument::SaveSoon() {
    // Only the call that sets the flag starts a timer, so ten changes within the delay end in one
    // write. A Save in between clears the flag, and the timer then finds nothing to do.
    if (std::exchange(unsaved, true)) return;
    clock.After(saveDelay, this, [this] {
        if (unsaved) Save();
    });
}

}  // namespace tavlo
