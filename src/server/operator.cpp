/*
 * Carries out the operator's commands by leaving them in the title's store. Queue opens the store,
 * has the command built, and commits it; the user or tournament itself is not changed here.
 */
#include "server/operator.h"

#include "server/auth/secrets.h"
#include "server/base/names.h"
#include "server/operator_desk.h"
#include "server/store/sqlite_store.h"

namespace tavlo::server {
namespace {

constexpr int tournamentIdLength = 5;

// The command is built before anything is queued, so a builder that throws leaves the store as it
// was.
void Queue(const QString& dataDir, const std::function<Value(Store&)>& command) {
    const std::unique_ptr<Store> store = OpenExistingStore(dataDir);
    try {
        store->QueueCommand(command(*store));
        store->Commit();
    } catch (const StoreError& error) {
        throw StartError(QString("Cannot write to %1: %2.").arg(DatabasePath(dataDir), error.what()));
    }
}

}  // namespace

void MakeAdministrator(const QString& dataDir, const QString& userId) {
    Queue(dataDir, [&](Store& store) {
        // Null fields mean that there is no such user.
        if (store.GetDocument(collections::users, userId).fields.IsNull()) {
            throw StartError(QString("There is no user %1.").arg(userId));
        }
        return OperatorDesk::AdminCommand(userId);
    });
}

QString CreateTournament(const QString& dataDir, const TournamentPlan& plan) {
    InitSecrets();
    const QString id = RandomId(tournamentIdLength);
    const ValueMap node = TournamentNode(id, plan);
    Queue(dataDir, [&](Store&) { return OperatorDesk::TournamentCommand(node); });
    // Reached only after the commit, as Queue throws when it fails, so a returned id belongs to a
    // command that was stored.
    return id;
}

}  // namespace tavlo::server
