#include "server/operator.h"

#include "server/names.h"
#include "server/operator_desk.h"
#include "server/store/sqlite_store.h"

namespace tavlo::server {

void MakeAdministrator(const QString& dataDir, const QString& userId) {
    const std::unique_ptr<Store> store = OpenExistingStore(dataDir);
    try {
        if (store->GetDocument(collections::users, userId).fields.IsNull()) {
            throw StartError(QString("There is no user %1.").arg(userId));
        }
        store->QueueCommand(OperatorDesk::AdminCommand(userId));
        store->Commit();
    } catch (const StoreError& error) {
        throw StartError(QString("Cannot write to %1: %2.").arg(DatabasePath(dataDir), error.what()));
    }
}

}  // namespace tavlo::server
