/*
 * Turns requests to change a player's document into field updates, after checking that they may be
 * sent. The player's own changes and those to others pass separate checks and meet in Send, which
 * logs a failure and hands the result on. Refusals go through FailSoon, so a caller hears of them
 * after its call has returned.
 */
#include "accounts/account_writer.h"

#include "accounts/failure.h"
#include "accounts/profile_reader.h"
#include "core/account_state.h"
#include "core/ids.h"
#include "platform/base/log.h"
#include "platform/cloud/documents.h"

namespace tavlo {
namespace {

// All that the log may know of a write: its values include e-mail addresses and tokens.
QString KeysOf(const ValueMap& props) {
    QStringList keys;
    for (const auto& [key, value] : props) keys << key;
    return keys.join(", ");
}

}  // namespace

void AccountWriter::UpdateMyAccount(const QString& property, Value value, Done done) {
    UpdateMyAccount({{property, std::move(value)}, {"lastSeen", Value::ServerTime()}}, std::move(done));
}

bool AccountWriter::UpdateMyAccount(ValueMap props, Done done) {
    if (props.empty()) return false;
    if (!context.account.myAccount()) {
        FailSoon(context.clock, this, done, NoAccount());
        return false;
    }
    TAVLO_DEBUG() << "[ACCOUNT] updating keys=" << KeysOf(props);
    Send(context.account.GetUserId(), std::move(props), done);
    return true;
}

void AccountWriter::IncrementAccountProperty(const QString& property, qint64 delta) {
    // Takes the overload for exact fields, so "lastSeen" is left alone. The back end adds the
    // delta to the stored value: two quick calls with 5 add 10, though no snapshot came between
    // them.
    UpdateMyAccount(ValueMap{{property, Value::Increment(delta)}});
}

// A union leaves a code that is already in the list as it is, so a repeated grant adds no second
// entry.
void AccountWriter::AddUnlockable(const QString& code) { UpdateMyAccount("unlockables", Value::ArrayUnion({code})); }

void AccountWriter::AddPurchase(const QString& code) { UpdateMyAccount("purchases", Value::ArrayUnion({code})); }

void AccountWriter::UpdateUserAccount(const QString& userId, ValueMap props, Done done) {
    if (!context.account.myAccount()) return FailSoon(context.clock, this, done, NoAccount());
    // The id becomes part of the document's path, so it is tested before a path is built from it.
    if (!IsSafeId(userId)) return FailSoon(context.clock, this, done, {ErrorCode::BadRequest, "Not a user's id"});
    TAVLO_LOG("DocWrite") << "UpdateUserAccount: id: " << userId << ", props: " << KeysOf(props);
    Send(userId, std::move(props), done);
}

void AccountWriter::UpdateUserDoc(const User& target, const QString& field, Value newData) {
    UpdateUserAccount(target.id, {{field, std::move(newData)}});
}

void AccountWriter::Send(const QString& userId, ValueMap props, const Done& done) {
    const auto answered = [done](const Error& error) {
        if (error) TAVLO_DEBUG() << "Error updating user: " << error.message;
        done(error);
    };
    context.documents.Update(UserDocument(userId), std::move(props), {this, answered});
}

}  // namespace tavlo
