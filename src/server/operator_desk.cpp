/*
 * Turns the commands waiting in the store into changes made by the running server. The static
 * methods shape a command as a map whose "do" names its kind; RunPending takes the waiting ones
 * within one change of the GroupCommit and hands each to the method for its kind.
 */
#include "server/operator_desk.h"

#include "platform/base/clock.h"
#include "server/base/names.h"
#include "server/base/values.h"
#include "server/documents/documents.h"
#include "server/store/group_commit.h"
#include "server/store/store.h"
#include "server/tree/tree.h"

namespace tavlo::server {

Value OperatorDesk::AdminCommand(const QString& userId) { return ValueMap{{"do", "admin"}, {"user", userId}}; }

Value OperatorDesk::TournamentCommand(const ValueMap& node) { return ValueMap{{"do", "tournament"}, {"node", node}}; }

void OperatorDesk::RunPending() {
    const auto carryOut = [this] {
        if (!store.HasCommands()) return;
        for (const Value& command : commits.Writing().TakeCommands()) {
            if (command["do"] == "admin") Promote(TextOf(command["user"]));
            if (command["do"] == "tournament") Announce(command["node"]);
        }
    };
    commits.Run(carryOut, [](const Error&) {});
}

void OperatorDesk::Promote(const QString& userId) {
    const DocumentPath path{collections::users, userId};
    Value fields = documents.Get(path).fields;
    // A user without a document is passed over, and the command is spent all the same, since it
    // has already been taken.
    if (fields.IsNull()) return;
    fields.EditMap()["admin"] = true;
    documents.Put(path, fields);
}

void OperatorDesk::Announce(Value tournament) {
    tournament.EditMap()["t"] = -ToUnixMs(clock.UtcNow());  // Negated, so that the newest sorts first.
    tree.Put(roots::tournaments, TextOf(tournament["i"]), tournament);
}

}  // namespace tavlo::server
