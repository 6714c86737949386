#include "server/service/hostile.h"

#include "core/constants.h"
#include "server/base/values.h"

namespace tavlo::server {
namespace {

using namespace std::chrono_literals;
using namespace wire;

// The writer's first message to the partner, in the conversation that the game would name either way.
void Speak(RawClient& writer, const RawClient& partner, const QString& text = "hi") {
    writer.Do(Merge({"Chats", partner.id + '_' + writer.id}, {{"messages", Union(MessageOf(writer.id, text))}}));
}

ValueMap SummaryBy(const RawClient& writer, const QString& text = "hi") {
    return {{"otherID", writer.id}, {"lastMessage", text}, {"lastMessageTime", someTime},
            {"unreadCount", 1},     {"avatar", 0},         {"username", nameless}};
}

Commit Summarise(const RawClient& writer, const RawClient& partner, const QString& text = "hi") {
    return Update(partner.document(), {{"chatInfo", ValueList{SummaryBy(writer, text)}}});
}

ValueMap RequestBy(const RawClient& writer) {
    return {{"otherID", writer.id}, {"username", nameless}, {"avatar", 1}, {"timeSent", someTime}, {"p", 0}, {"s", 0}};
}

Commit Request(const RawClient& writer, const RawClient& target) {
    return Update(target.document(), {{"friendRequests", Union(RequestBy(writer))}});
}

// The writer says something and sums it up in the partner's conversations, as the game's send does.
void Told(RawClient& writer, const RawClient& partner, const QString& text = "hi") {
    Speak(writer, partner, text);
    writer.Do(Summarise(writer, partner, text));
}

// The 506 throwaway accounts that filled a player's document each wrote a summary of 8 KiB, without a word said; the
// victim had spoken to the hostile player, which gives the hostile player no conversation of his own.
std::vector<Hole> ListHoles() {
    const auto summaries = [](Hostile& rig) { return OwnField(rig.victim, "chatInfo"); };
    const auto requests = [](Hostile& rig) { return OwnField(rig.victim, "friendRequests"); };
    const QString bulky(8 << 10, 'x');
    const QString preview(chat_summary_limit, 'x');
    return {
        {"a summary without a word said",
         [](Hostile& rig) {
             Speak(rig.victim, rig.hostile);
             rig.hostile.Do(Merge({"Chats", rig.victim.id + '_' + rig.hostile.id}, {}));
         },
         summaries, [](Hostile& rig) { rig.hostile.Ask(Summarise(rig.hostile, rig.victim)); },
         [](Hostile& rig) { Told(rig.hostile, rig.victim); }},
        {"a summary of 8 KiB", [](Hostile& rig) { Speak(rig.hostile, rig.victim); }, summaries,
         [bulky](Hostile& rig) { rig.hostile.Ask(Summarise(rig.hostile, rig.victim, bulky)); },
         [preview](Hostile& rig) { rig.hostile.Do(Summarise(rig.hostile, rig.victim, preview)); }},
        {"a request while banned",
         [](Hostile& rig) {
             rig.Administrator().Do(Update(rig.hostile.document(), {{"bannedUntil", rig.clock.UtcNow() + 24h}}));
         },
         requests, [](Hostile& rig) { rig.hostile.Ask(Request(rig.hostile, rig.victim)); },
         [](Hostile& rig) { rig.entitled.Do(Request(rig.entitled, rig.victim)); }},
    };
}

// The third player holds the handle "Ann". A name that the player-name check refuses, or that reads as another's
// handle, beside the nearest that the game writes.
std::vector<Hole> NameHoles() {
    struct Name {
        const char* name;
        ValueMap hostile;
        ValueMap entitled;
    };
    const auto named = [](const QString& name) { return ValueMap{{"username", name}}; };
    const std::vector<Name> names{
        {"a username that is another's handle", named("Ann"), named("Anna")},
        {"a username that is another's handle in capitals", named("ANN"), named("ANNA")},
        {"the game's own name as a username", named("Tavlo"), named("tavlo")},
        {"markup in a username", named("<b>Sam</b>"), named("Sam b")},
        {"a direction override in a username", named("\u202eSam\u202c"), named("Sami")},
        {"a zero-width space in a username", named("An\u200bn"), named("Anny")},
        {"a username of 240 letters", named(QString(240, 'a')), named(QString(15, 'a'))},
        {"a username of 16 letters", named(QString(16, 'a')), named(QString(15, 'a'))},
        {"a username of three letters without the handle",
         named("Sam"),
         {{"handle", "Sam"}, {"handleLower", "sam"}, {"username", "Sam"}}},
        {"blanks around a username", named(" Sami "), named("Sami")},
    };
    // A name is four letters at least, so the handle that it copies is too.
    std::vector<Hole> holes{
        {"a username that looks like another's handle",
         [](Hostile& rig) {
             rig.third.Do(Update(rig.third.document(), {{"handle", "Alice"}, {"handleLower", "alice"}}));
         },
         [](Hostile& rig) { return OwnField(rig.hostile, "username"); },
         [](Hostile& rig) {
             rig.hostile.Ask(Update(rig.hostile.document(), {{"username", QStringLiteral("\u0410lice")}}));
         },
         [](Hostile& rig) {
             rig.hostile.Do(Update(rig.hostile.document(), {{"username", "Alicia"}}));
         }},
    };
    for (const auto& [name, hostile, entitled] : names) {
        holes.push_back({name,
                         [](Hostile& rig) {
                             rig.third.Do(Update(rig.third.document(), {{"handle", "Ann"}, {"handleLower", "ann"}}));
                         },
                         [](Hostile& rig) { return OwnField(rig.hostile, "username"); },
                         [hostile](Hostile& rig) { rig.hostile.Ask(Update(rig.hostile.document(), hostile)); },
                         [entitled](Hostile& rig) { rig.hostile.Do(Update(rig.hostile.document(), entitled)); }});
    }
    return holes;
}

CallFunction Push(const RawClient& sender, const RawClient& addressee, const QString& title, const QString& body,
                  const QString& type = "message") {
    return {"sendNotification",
            {{"token", addressee.id}, {"title", title}, {"body", body}, {"type", type}, {"content", sender.id}}};
}

const QString newRequest = QStringLiteral("طلب صداقة جديد");
const QString requestTitle = QStringLiteral("👥 ") + nameless;
const QString invitation = QStringLiteral("Match invitation to room: Friday");

// Pushes that the victim receives. The hostile player and the entitled one have each told the victim "hi", and the
// entitled one has invited him to a table, which the game sends as a message of its own.
std::vector<Hole> PushHoles() {
    const auto received = [](Hostile& rig) {
        ValueList pushes(rig.victim.pushes.begin(), rig.victim.pushes.end());
        return Value(pushes);
    };
    const auto told = [](Hostile& rig) {
        Told(rig.hostile, rig.victim);
        Told(rig.entitled, rig.victim, invitation);
    };
    const auto asks = [](const QString& title, const QString& body, const QString& type = "message") {
        return [=](Hostile& rig) { rig.hostile.Ask(Push(rig.hostile, rig.victim, title, body, type)); };
    };
    const auto byTheHostile = [](const QString& title, const QString& body, const QString& type = "message") {
        return [=](Hostile& rig) { rig.hostile.Do(Push(rig.hostile, rig.victim, title, body, type)); };
    };
    return {
        {"a push titled as the game's support", told, received, asks("Tavlo support", "hi"),
         byTheHostile(nameless, "hi")},
        {"a push with words that nobody wrote", told, received, asks(nameless, "Your account is locked: sign in here"),
         [](Hostile& rig) { rig.entitled.Do(Push(rig.entitled, rig.victim, nameless, invitation)); }},
        {"a push after the addressee blocked the sender",
         [told](Hostile& rig) {
             told(rig);
             rig.victim.Do(Update(rig.victim.document(), {{"blockedPlayers." + rig.hostile.id, ShortMap()}}));
         },
         received, asks(nameless, "hi"),
         [](Hostile& rig) { rig.entitled.Do(Push(rig.entitled, rig.victim, nameless, invitation)); }},
        {"a request's push without a request", told, received, asks(requestTitle, newRequest, "request"),
         [](Hostile& rig) {
             rig.hostile.Do(Request(rig.hostile, rig.victim));
             rig.hostile.Do(Push(rig.hostile, rig.victim, requestTitle, newRequest, "request"));
         }},
        {"a request's push in other words",
         [told](Hostile& rig) {
             told(rig);
             rig.hostile.Do(Request(rig.hostile, rig.victim));
         },
         received, asks(requestTitle, "Claim your prize", "request"),
         byTheHostile(requestTitle, newRequest, "request")},
    };
}

// Handles that Unicode's confusables, or Arabic readers, take for the one that the victim holds; beside each, one that
// reads differently and looks different.
std::vector<Hole> LookAlikeHoles() {
    struct LookAlike {
        const char* name;
        QString held;
        QString copy;
        QString distinct;
    };
    const std::vector<LookAlike> lookAlikes{
        {"a Cyrillic letter", "Alice", "\u0410lice", "Alicia"},
        {"a full-width letter", "Alice", "\uff21lice", "Alike"},
        {"a mathematical letter", "Alice", "\U0001d400lice", "Malice"},
        {"a digit for a letter", "Bill", "Bi11", "Bilal"},
        {"a sharp s", "STRASSE", "Straße", "Strasser"},
        {"an alef with hamza", "أحمد", "احمد", "أمجد"},
        {"an alef with madda", "آدم", "ادم", "آدام"},
        {"a teh marbuta", "فاطمة", "فاطمه", "فاطمي"},
        {"an alef maksura", "سامي", "سامى", "سالم"},
        {"a tatweel", "سامي", "ســامي", "سامح"},
        {"a Persian kaf", "كريم", "\u06a9ريم", "كرم"},
        {"a presentation form of alef with hamza", "أحمد", "\ufe83حمد", "أمجد"},
        {"a presentation form of teh marbuta", "فاطمة", "فاطم\ufe94", "فاطمي"},
        {"an alef wasla", "ادم", "\u0671دم", "ادهم"},
    };
    std::vector<Hole> holes;
    for (const auto& [name, held, copy, distinct] : lookAlikes) {
        const auto claim = [](const QString& handle) {
            return ValueMap{{"handle", handle}, {"handleLower", handle.toLower()}};
        };
        holes.push_back(
            {name, [held, claim](Hostile& rig) { rig.victim.Do(Update(rig.victim.document(), claim(held))); },
             [](Hostile& rig) { return OwnField(rig.hostile, "handle"); },
             [copy, claim](Hostile& rig) { rig.hostile.Ask(Update(rig.hostile.document(), claim(copy))); },
             [distinct, claim](Hostile& rig) { rig.hostile.Do(Update(rig.hostile.document(), claim(distinct))); }});
    }
    return holes;
}

}  // namespace

std::vector<Hole> StrangerHoles() {
    std::vector<Hole> holes = ListHoles();
    std::ranges::move(NameHoles(), std::back_inserter(holes));
    std::ranges::move(PushHoles(), std::back_inserter(holes));
    std::ranges::move(LookAlikeHoles(), std::back_inserter(holes));
    return holes;
}

}  // namespace tavlo::server
