#include "server/operator_desk.h"

#include "server/documents/documents.h"
#include "server/names.h"
#include "server/store/group_commit.h"
#include "server/store/store.h"
#include "server/values.h"

namespace tavlo::server {

Value OperatorDesk::AdminCommand(const QString& userId) { return ValueMap{{"do", "admin"}, {"user", userId}}; }

void OperatorDesk::RunPending() {
    const auto carryOut = [this] {
        if (!store.HasCommands()) return;
        for (const Value& command : commits.Writing().TakeCommands()) {
            if (command["do"] == "admin") Promote(TextOf(command["user"]));
        }
    };
    commits.Run(carryOut, [](const Error&) {});
}

void OperatorDesk::Promote(const QString& userId) {
    const DocumentPath path{collections::users, userId};
    Value fields = documents.Get(path).fields;
    if (fields.IsNull()) return;
    fields.EditMap()["admin"] = true;
    documents.Put(path, fields);
}

}  // namespace tavlo::server
