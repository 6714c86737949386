#pragma once

#include <QObject>
#include <QSet>

#include <functional>

#include "core/texts/text.h"
#include "platform/base/value.h"

namespace tavlo {

struct MenuContext;

// Gives the player a handle that nobody else holds.
class Handles : public QObject {
public:
    enum class Outcome { Granted, Taken, Unknown };

    struct Claim {
        QString handle;
        // Written along with it.
        ValueMap fields = {};
        Text whenTaken = {"Username already taken", "الاسم مأخوذ بالفعل"};
    };

    explicit Handles(const MenuContext& context) : context(context) {}

    // Tells the player of a refusal, and answers once the handle is his. A handle found taken before is refused from
    // inside the call.
    void Request(
        Claim claim, std::function<void(Outcome)> answer = [](Outcome) {});
    bool KnownTaken(const QString& handle) const { return unavailableUsernames.contains(handle.toLower()); }

private:
    Outcome Refuse(const Claim& claim);
    void Grant(const Claim& claim, const std::function<void(Outcome)>& answer);
    Outcome Undecided();

    const MenuContext& context;
    QSet<QString> unavailableUsernames;
};

}  // namespace tavlo
