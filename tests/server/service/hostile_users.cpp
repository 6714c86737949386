#include "server/service/hostile.h"

#include "core/texts/translations.h"
#include "server/base/values.h"
#include "server/operator.h"

namespace tavlo::server {
namespace {

using namespace std::chrono_literals;
using namespace wire;

ValueMap RequestFrom(const QString& id, const ValueMap& forged = {}) {
    return With({{"otherID", id}, {"username", nameless}, {"avatar", 1}, {"timeSent", someTime}, {"p", 0}, {"s", 0}},
                forged);
}

// What an accepter writes into the requester's document.
Commit Accepting(const RawClient& accepter, const RawClient& requester, const QString& name = nameless) {
    return Update(requester.document(),
                  {{"friends", Union(accepter.id)}, {"friendsDict." + accepter.id, ShortMap(name)}});
}

void Request(RawClient& from, const RawClient& to) {
    from.Do(Update(to.document(), {{"friendRequests", Union(RequestFrom(from.id))}}));
}

void Block(RawClient& blocker, const RawClient& blocked, bool block = true) {
    const Value entry = block ? Value(ShortMap()) : Value::DeleteField();
    const Value blockedBy = block ? Union(blocker.id) : Removal(blocker.id);
    blocker.Do(Update(blocker.document(), {{"blockedPlayers." + blocked.id, entry}}));
    blocker.Do(Update(blocked.document(), {{"blockedBy", blockedBy}}));
}

// The victim asked the hostile player, who accepted without dropping the request himself; then the victim unfriended
// him. The victim's table is in "s".
void BefriendedThenUnfriended(Hostile& rig) {
    rig.victim.Do(SetTree{"s/" + rig.victim.id, roomId});
    Request(rig.victim, rig.hostile);
    rig.hostile.Do(Accepting(rig.hostile, rig.victim));
    for (const auto& [one, other] : {std::pair{&rig.victim, &rig.hostile}, std::pair{&rig.hostile, &rig.victim}}) {
        rig.victim.Do(Update(one->document(),
                             {{"friends", Removal(other->id)}, {"friendsDict." + other->id, Value::DeleteField()}}));
    }
}

void BefriendedThenCastOff(Hostile& rig) {
    BefriendedThenUnfriended(rig);
    Block(rig.victim, rig.hostile);
}

// Friendship after an unfriending starts with a new request.
void AskedAfresh(Hostile& rig) {
    Block(rig.victim, rig.hostile, false);
    Request(rig.victim, rig.hostile);
    rig.hostile.Do(Accepting(rig.hostile, rig.victim));
}

Value VictimsTableAsSeenBy(RawClient& reader, const RawClient& victim) {
    const Reply reply = reader.Ask(ReadTree{"s/" + victim.id});
    return reply.error ? Value() : reply.value;
}

std::vector<Hole> FriendHoles() {
    const auto victimsFriends = [](Hostile& rig) { return OwnField(rig.victim, "friends"); };
    const auto victimsRequests = [](Hostile& rig) { return OwnField(rig.victim, "friendRequests"); };
    return {
        {"an accepted request used again", BefriendedThenUnfriended, victimsFriends,
         [](Hostile& rig) { rig.hostile.Ask(Accepting(rig.hostile, rig.victim)); }, AskedAfresh},
        {"the current table through a used request", BefriendedThenCastOff,
         [](Hostile& rig) { return VictimsTableAsSeenBy(rig.hostile, rig.victim); },
         [](Hostile& rig) { rig.hostile.Ask(Accepting(rig.hostile, rig.victim)); }, AskedAfresh},
        {"a request while blocked", [](Hostile& rig) { Block(rig.victim, rig.hostile); }, victimsRequests,
         [](Hostile& rig) {
             rig.hostile.Ask(Update(rig.victim.document(), {{"friendRequests", Union(RequestFrom(rig.hostile.id))}}));
         },
         [](Hostile& rig) { Request(rig.entitled, rig.victim); }},
        {"a request to somebody one blocks", [](Hostile& rig) { Block(rig.hostile, rig.victim); }, victimsRequests,
         [](Hostile& rig) {
             rig.hostile.Ask(Update(rig.victim.document(), {{"friendRequests", Union(RequestFrom(rig.hostile.id))}}));
         },
         [](Hostile& rig) { Request(rig.entitled, rig.victim); }},
        {"accepting while blocked",
         [](Hostile& rig) {
             Request(rig.victim, rig.hostile);
             Request(rig.victim, rig.entitled);
             Block(rig.victim, rig.hostile);
         },
         victimsFriends, [](Hostile& rig) { rig.hostile.Ask(Accepting(rig.hostile, rig.victim)); },
         [](Hostile& rig) { rig.entitled.Do(Accepting(rig.entitled, rig.victim)); }},
        {"withdrawing another's request",
         [](Hostile& rig) {
             Request(rig.entitled, rig.victim);
             Request(rig.hostile, rig.victim);
         },
         victimsRequests,
         [](Hostile& rig) {
             rig.hostile.Ask(
                 Update(rig.victim.document(), {{"friendRequests", Removal(RequestFrom(rig.entitled.id))}}));
         },
         [](Hostile& rig) {
             rig.entitled.Do(
                 Update(rig.victim.document(), {{"friendRequests", Removal(RequestFrom(rig.entitled.id))}}));
         }},
    };
}

constexpr bool bySender = true;
constexpr bool byPartner = false;

// The victim and the hostile player talk; the victim sent the first message.
DocumentPath ChatOf(const Hostile& rig) { return {"Chats", rig.victim.id + '_' + rig.hostile.id}; }

ValueList Messages(const ValueList& sent, const ValueMap& onFirst = {}) {
    ValueList messages = sent;
    messages[0] = With(messages[0].AsMap(), onFirst);
    return messages;
}

ValueMap Bulky() {
    ValueMap bulk;
    while (bulk.size() < 100) bulk[QString("k%1").arg(bulk.size())] = QString(50, 'x');
    return bulk;
}

void Talking(Hostile& rig) {
    rig.victim.Do(Merge(ChatOf(rig), {{"messages", Union(MessageOf(rig.victim.id))}}));
    rig.hostile.Do(Merge(ChatOf(rig), {{"messages", Union(MessageOf(rig.hostile.id))}}));
}

Value Stored(Hostile& rig) { return rig.victim.Fields(ChatOf(rig)); }

// The hostile player said two things and edited the second; then the victim spoke.
void EditedBeforeThePartners(Hostile& rig) {
    for (const char* text : {"first", "second"}) {
        rig.hostile.Do(Merge(ChatOf(rig), {{"messages", Union(MessageOf(rig.hostile.id, text))}}));
    }
    rig.hostile.Do(Update(ChatOf(rig), {{"edites.1.edit", "I owe you"}}));
    rig.victim.Do(Merge(ChatOf(rig), {{"messages", Union(MessageOf(rig.victim.id))}}));
}

// The victim's messages with the edits that readers show on them, and how long the conversation is.
Value AsTheVictimsShow(Hostile& rig) {
    const Value chat = Stored(rig);
    ValueList shown;
    for (int position = 0; const Value& message : chat["messages"].AsList()) {
        const Value& edit = chat["edites"][QString::number(position++)];
        if (message["senderId"] == rig.victim.id) shown.push_back(ValueList{message, edit});
    }
    return ValueList{static_cast<std::int64_t>(chat["messages"].AsList().size()), Value(shown)};
}

// A long conversation of the victim's, with a note on its last message.
constexpr int longChat = 801;
void Long(Hostile& rig) {
    ValueList messages;
    while (messages.size() < longChat) messages.push_back(MessageOf(rig.victim.id, QString::number(messages.size())));
    rig.victim.Do(Set(ChatOf(rig), {{"messages", messages}}));
}

// The trim as the chat screen writes it back: the last 640 messages as it holds them, and the writer's new one.
Commit Trimmed(Hostile& rig, const std::function<Value(int position)>& index) {
    const ValueList old = Stored(rig)["messages"].AsList();
    ValueList kept;
    for (int position = longChat - 640; position < longChat; ++position) {
        kept.push_back(With(old[position].AsMap(), {{"index", index(position)}}));
    }
    kept.push_back(MessageOf(rig.hostile.id));
    return Update(ChatOf(rig), {{"messages", kept}});
}

std::vector<Hole> ChatHoles() {
    const auto sent = [](Hostile& rig) { return Stored(rig)["messages"].AsList(); };
    // The whole list written back, with the victim's message changed.
    const auto rewrite = [sent](bool bySender, ValueMap onFirst) {
        return [=](Hostile& rig) {
            RawClient& writer = bySender ? rig.victim : rig.hostile;
            writer.Ask(Update(ChatOf(rig), {{"messages", Messages(sent(rig), onFirst)}}));
        };
    };
    return {
        {"the index of a partner's message", Talking, Stored, rewrite(byPartner, {{"index", Bulky()}}),
         [rewrite](Hostile& rig) {
             rewrite(true, {{"index", 0}})(rig);
         }},
        {"the content of a partner's message", Talking, Stored, rewrite(byPartner, {{"content", "I owe you"}}),
         [](Hostile& rig) {
             rig.victim.Do(Update(ChatOf(rig), {{"edites.0.edit", "I owe you"}}));
         }},
        {"the sender of a partner's message", Talking, Stored, rewrite(byPartner, {{"senderId", "someone"}}),
         [](Hostile& rig) {
             rig.victim.Do(Update(ChatOf(rig), {{"messages", Removal(MessageOf(rig.victim.id))}}));
         }},
        {"deleting a partner's message for both", Talking, Stored,
         [](Hostile& rig) {
             rig.hostile.Ask(Update(ChatOf(rig), {{"edites.0.delete", true}}));
         },
         [](Hostile& rig) {
             rig.hostile.Do(Update(ChatOf(rig), {{"edites.0.delete", false}}));
         }},
        {"removing an own message to move an edit onto the partner's", EditedBeforeThePartners, AsTheVictimsShow,
         [](Hostile& rig) {
             rig.hostile.Ask(Update(ChatOf(rig), {{"messages", Removal(MessageOf(rig.hostile.id, "first"))}}));
         },
         [](Hostile& rig) {
             rig.hostile.Do(Update(ChatOf(rig), {{"messages", Removal(MessageOf(rig.hostile.id, "first"))},
                                                 {"edites", ValueMap{{"0", ValueMap{{"edit", "I owe you"}}}}}}));
         }},
        {"a trim that renumbers a partner's messages", Long, Stored,
         [](Hostile& rig) { rig.hostile.Ask(Trimmed(rig, [](int position) { return Value(position + 1); })); },
         [](Hostile& rig) { rig.hostile.Do(Trimmed(rig, [](int position) { return Value(position); })); }},
        {"a trim that changes the partner's index to a map", Long, Stored,
         [](Hostile& rig) {
             rig.hostile.Ask(Trimmed(rig, [](int position) { return Value(ValueMap{{"at", position}}); }));
         },
         [](Hostile& rig) { rig.hostile.Do(Trimmed(rig, [](int position) { return Value(position); })); }},
    };
}

// The victim holds the handle "Ann".
void Named(Hostile& rig) { rig.victim.Do(Update(rig.victim.document(), {{"handle", "Ann"}, {"handleLower", "ann"}})); }

ValueMap Claim(const QString& handle) { return {{"handle", handle}, {"handleLower", handle.toLower()}}; }

// What the hostile player writes of his own handle, and the nearest that the game lets him choose.
struct HandleClaim {
    const char* name;
    ValueMap hostile;
    ValueMap entitled;
};

std::vector<Hole> HandleHoles() {
    const QString badWord = Translations::engBadWords().first();
    const std::vector<HandleClaim> claims{
        {"a copied handle", Claim("Ann"), Claim("Anne")},
        {"a copied handle claimed in upper case", {{"handle", "Ann"}, {"handleLower", "ANN"}}, Claim("Sam")},
        {"a copied handle claimed with a zero-width space",
         {{"handle", "Ann"}, {"handleLower", "ann\u200b"}},
         Claim("Sam")},
        {"a copied handle left unclaimed", {{"handle", "Ann"}}, Claim("Sam")},
        {"a claim that is not the handle", {{"handleLower", "sam"}}, Claim("Sam")},
        {"a zero-width space", Claim("Sa\u200bm"), Claim("Sam")},
        {"a zero-width joiner", Claim("سا\u200dمي"), Claim("سامي")},
        {"a right-to-left mark", Claim("\u200fسامي"), Claim("سامي")},
        {"a control character", Claim("Sa\am"), Claim("Sam")},
        {"a line break", Claim("Sam\nBob"), Claim("Sam Bob")},
        {"a line break after the handle", Claim("Sam\n"), Claim("Sam")},
        {"a no-break space after the handle", Claim("Sam\u00a0"), Claim("Sam")},
        {"blanks around the handle", Claim(" Sam "), Claim("Sam")},
        {"two letters", Claim("Sa"), Claim("Sam")},
        {"an overlong handle", Claim(QString(26, 'a')), Claim(QString(25, 'a'))},
        {"markup", Claim("<b>Sam</b>"), Claim("Sam")},
        {"a handle containing robot", Claim("Sam RoBot"), Claim("Sam Rob")},
        {"a doubled sign", Claim("a..b"), Claim("a.b")},
        {"a bad word", Claim(badWord + " Sam"), Claim("Sam")},
    };
    const auto own = [](Hostile& rig) {
        const Value fields = rig.hostile.Fields(rig.hostile.document());
        return Value(ValueMap{{"handle", fields["handle"]}, {"handleLower", fields["handleLower"]}});
    };
    std::vector<Hole> holes;
    for (const auto& [name, hostile, entitled] : claims) {
        holes.push_back({name, Named, own,
                         [hostile](Hostile& rig) { rig.hostile.Ask(Update(rig.hostile.document(), hostile)); },
                         [entitled](Hostile& rig) { rig.hostile.Do(Update(rig.hostile.document(), entitled)); }});
    }
    return holes;
}

// The third player holds the handle "Ann".
void ThirdNamed(Hostile& rig) {
    rig.third.Do(Update(rig.third.document(), {{"handle", "Ann"}, {"handleLower", "ann"}}));
}

// What the hostile player writes about himself into the victim's lists names him "Ann", marks him verified, or
// miscounts his messages.
std::vector<Hole> ImpersonationHoles() {
    const auto victims = [](const char* field) { return [=](Hostile& rig) { return OwnField(rig.victim, field); }; };
    const auto request = [](const ValueMap& forged) {
        return [=](Hostile& rig) {
            const ValueMap entry = RequestFrom(rig.hostile.id, forged);
            rig.hostile.Ask(Update(rig.victim.document(), {{"friendRequests", Union(entry)}}));
        };
    };
    const auto summary = [](const QString& name, int unread = 1) {
        return [=](Hostile& rig) {
            const ValueMap entry{{"otherID", rig.hostile.id}, {"lastMessage", "hi"}, {"lastMessageTime", someTime},
                                 {"unreadCount", unread},     {"avatar", 1},         {"username", name}};
            rig.hostile.Ask(Update(rig.victim.document(), {{"chatInfo", ValueList{entry}}}));
        };
    };
    const auto requested = [](Hostile& rig) {
        ThirdNamed(rig);
        Request(rig.victim, rig.hostile);
    };
    // Only a partner who has said something sums a conversation up.
    const auto spoken = [](Hostile& rig) {
        rig.hostile.Do(Merge(ChatOf(rig), {{"messages", Union(MessageOf(rig.hostile.id))}}));
    };
    const auto namedAndSpoken = [spoken](Hostile& rig) {
        ThirdNamed(rig);
        spoken(rig);
    };
    return {
        {"a request in another's name", ThirdNamed, victims("friendRequests"), request({{"username", "Ann"}}),
         request({})},
        {"a request marked verified", ThirdNamed, victims("friendRequests"), request({{"p", 8}}), request({})},
        {"an acceptance in another's name", requested, victims("friendsDict"),
         [](Hostile& rig) { rig.hostile.Ask(Accepting(rig.hostile, rig.victim, "Ann")); },
         [](Hostile& rig) { rig.hostile.Do(Accepting(rig.hostile, rig.victim)); }},
        {"a chat summary in another's name", namedAndSpoken, victims("chatInfo"), summary("Ann"), summary(nameless)},
        {"a chat summary that counts a thousand unread", spoken, victims("chatInfo"), summary(nameless, 1'000),
         summary(nameless)},
    };
}

// The hostile player shows himself at a table as "Ann", or as verified: in his entry in a room, which the others copy
// into their "playedWith" when the match ends, in his request to join a room, and in his registration for a
// tournament, which becomes his seat at its table.
std::vector<Hole> TableImpersonationHoles() {
    constexpr int verified = 8;
    const auto inRoom = [](const char* key) { return [=](Hostile& rig) { return rig.Player().Node(roomPath)[key]; }; };
    const auto hosted = [](Hostile& rig) {
        ThirdNamed(rig);
        CreateRoom(rig.entitled);
    };
    const auto joining = [](const ValueMap& forged) {
        return [=](Hostile& rig) {
            rig.hostile.Do(SetTree{"s/" + rig.hostile.id, roomId});
            rig.hostile.Ask(InRoom({{"u/" + rig.hostile.id, With(ShortMap(), forged)}, {"t", Value::ServerTime()}}));
        };
    };
    const auto asking = [](const ValueMap& forged) {
        return [=](Hostile& rig) {
            const ValueMap request = With(ShortMap(), With({{"w", 0}}, forged));
            rig.hostile.Ask(UpdateTree{roomPath + "/w", {{rig.hostile.id, request}}});
        };
    };
    // The tournament that each play opens, for its writes.
    const auto cup = std::make_shared<QString>();
    const auto open = [cup](Hostile& rig) {
        ThirdNamed(rig);
        *cup = CreateTournament(rig.options.dataDir, {.name = "Cup", .places = 4, .registration = 1, .round = 4});
        rig.Wait(2s);
    };
    const auto registering = [cup](const ValueMap& forged) {
        return [=](Hostile& rig) {
            const ValueMap entry = With(ShortMap(), With({{"k", rig.hostile.id}}, forged));
            rig.hostile.Ask(UpdateTree{"t10/" + *cup, {{"u/" + rig.hostile.id, entry}, {"c", 1}}});
        };
    };
    return {
        {"joining a room in another's name", hosted, inRoom("u"), joining({{"h", "Ann"}}), joining({})},
        {"joining a room marked verified", hosted, inRoom("u"), joining({{"p", verified}}), joining({})},
        {"a join request in another's name", hosted, inRoom("w"), asking({{"h", "Ann"}}), asking({})},
        {"a registration in another's name", open,
         [cup](Hostile& rig) { return rig.Player().Node("t10/" + *cup + "/u"); }, registering({{"h", "Ann"}}),
         registering({})},
    };
}

}  // namespace

std::vector<Hole> UserHoles() {
    std::vector<Hole> holes = FriendHoles();
    std::ranges::move(ImpersonationHoles(), std::back_inserter(holes));
    std::ranges::move(TableImpersonationHoles(), std::back_inserter(holes));
    std::ranges::move(ChatHoles(), std::back_inserter(holes));
    std::ranges::move(HandleHoles(), std::back_inserter(holes));
    std::ranges::move(StrangerHoles(), std::back_inserter(holes));
    return holes;
}

}  // namespace tavlo::server
