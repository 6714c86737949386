/*
 * Builds the compact form of a profile from its short map and writes it back, and gives the values
 * shown for a player. FromShortMap and ShortDict share the same keys and mark bits, and Summary
 * covers the same four keys as text for comparison.
 */
#include "core/user.h"

#include "core/texts/markup.h"

namespace tavlo {

namespace {

// Each mark is a bit of its own in "p": a verified tester has 8 + 4 = 12.
constexpr int verifiedMark = 1 << 3;
constexpr int testerMark = 1 << 2;
constexpr int robotAvatar = 13;
constexpr const char* namelessHandle = "Player";

QString FlagText(bool flag) { return flag ? "True" : "False"; }

}  // namespace

User User::FromShortMap(const QString& id, const Value& shortMap, bool isRobot) {
    User user;
    user.id = id;
    user.isRobot = isRobot;
    if (shortMap.IsNull()) return user;

    const ValueMap& fields = shortMap.AsMap();
    // A missing handle becomes "Player", while a null one leaves the handle empty.
    if (const Value handle = fields.Get("h", namelessHandle); !handle.IsNull()) user.handle = handle.AsText();
    user.stars = static_cast<int>(fields.At("s").AsInteger());
    user.avatar = static_cast<int>(fields.At("a").AsInteger());
    const qint64 marks = fields.At("p").AsInteger();
    // Other bits of "p" are not kept, so ShortDict does not write them back.
    user.verified = marks & verifiedMark;
    user.tester = marks & testerMark;
    return user;
}

ValueMap User::ShortDict() const {
    const int marks = (verified ? verifiedMark : 0) | (tester ? testerMark : 0);
    return {{"h", handle}, {"a", avatar}, {"p", marks}, {"s", stars}};
}

// A field added to ShortDict belongs here too, or its changes would go unnoticed.
QString User::Summary() const {
    return QStringList{handle, QString::number(stars), QString::number(avatar), FlagText(verified), FlagText(tester)}
        .join('|');
}

int User::profileSeeks(Project project) const {
    switch (project) {
        case Project::Zamrok: return fifties;
        case Project::Whist: return seeks;
        case Project::Dominoes:
        case Project::Hearts: return saimahs;
        case Project::Zindo: break;
    }
    return 0;
}

const User& robotProfile() {
    // Made at the first call; all callers share this one object.
    static const User robot =
        User::FromShortMap("robot", ValueMap{{"h", "robot"}, {"a", robotAvatar}, {"s", 0}, {"p", 0}}, true);
    return robot;
}

QString GetFullHandle(const User& user) {
    if (user.handle.isEmpty()) return namelessHandle;
    // Only the handle is escaped; the mark is added afterwards so that it is not escaped with it.
    const QString handle = markup::Escape(user.handle);
    return user.verified ? handle + ' ' + GetEmo("verified") : handle;
}

}  // namespace tavlo
