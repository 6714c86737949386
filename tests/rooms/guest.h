#pragma once

#include <gtest/gtest.h>

#include "core/account_state.h"
#include "core/banners.h"
#include "games/titles/titles.h"
#include "platform/base/prefs.h"
#include "platform/base/settings.h"
#include "platform/device/fake/fake_device.h"
#include "rooms/room_controller.h"
#include "server/harness/test_backend.h"
#include "support/printers.h"

namespace tavlo {

// A signed-in player with the rooms floor and nothing above it. The game is two-seat Dominoes unless it is given.
struct Guest {
    Guest(TestBackend& backend, Clock& clock, std::uint64_t seed, const GameRules& rules = RulesOf(Project::Dominoes))
        : player(backend.AddPlayer()),
          account(clock, settings),
          device(clock),
          random(seed),
          rooms({rules, account, player->realtime, player->documents, device, banners, prefs, clock, random}) {
        account.SetUserId(player.id());
        // His account as the server holds it: he has chosen no handle yet.
        account.SetMyAccount(User::FromShortMap(player.id(), ValueMap{{"h", "Unknown"}, {"a", 1}, {"p", 0}, {"s", 0}}),
                             clock.UtcNow());
        prefs.SetInt("hand_limit", 2);
        // As the menu's first start leaves it: his tables may be watched.
        prefs.SetInt("spectators", 1);
        rooms.presence.AttachPresenceCheck();
        // What the table scene would note.
        QObject::connect(&state, &TableState::RoomUpdated, [this] {
            for (const Seat seat : allSeats) {
                if (state.room->Running() && state.room->seats[seat]) state.cachedSeats[seat] = state.room->seats[seat];
            }
        });
    }

    TestPlayer& player;
    Settings settings;
    AccountState account;
    FakeDevice device;
    Banners banners;
    Prefs prefs;
    Random random;
    RoomController rooms;
    TableState& state = rooms.state;
};

class RoomsTest : public testing::Test {
protected:
    void Settle() { clock.Advance(Seconds(1)); }

    // Ann hosts and Bob fills the table, which starts the match.
    void SeatBoth() {
        for (Guest* guest : {&ann, &bob}) {
            guest->rooms.quickMatch.JoinRandom({});
            Settle();
        }
        ASSERT_TRUE(ann.state.room && ann.state.room->Running());
    }

    ValueMap Stored(Guest& reader, const DocumentPath& path) {
        return backend.Await<Document>([&](auto answer) { reader.player->documents.Get(path, answer); })
            .result.fields.AsMap();
    }

    VirtualClock clock;
    TestBackend backend{clock, Project::Dominoes};
    Guest ann{backend, clock, 1};
    Guest bob{backend, clock, 2};
};

}  // namespace tavlo
