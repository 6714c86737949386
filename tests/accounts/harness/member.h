#pragma once

#include <QTemporaryDir>

#include "accounts/user_manager.h"
#include "core/account_state.h"
#include "core/banners.h"
#include "platform/base/prefs.h"
#include "platform/base/settings.h"
#include "platform/device/fake/fake_device.h"
#include "rooms/room_controller.h"
#include "server/harness/test_backend.h"

namespace tavlo {

struct MemberSetup {
    // Empty for a first start. With a handle, `account` holds more of the player's document.
    QString handle;
    ValueMap account;
    TitleCatalogue catalogue;
    // The link starts out cut.
    bool offline = false;
};

// A player with the accounts floor and all below it, and no window.
class Member {
public:
    // What one start of the game builds.
    struct Run {
        explicit Run(Member& member);

        Cloud cloud;
        AccountState account;
        RoomController rooms;
        UserManager users;
    };

    static constexpr char pictureHost[] = "https://pictures.example";

    // Returns once the account has arrived, if it can. The title must be the back end's.
    Member(TestBackend& backend, VirtualClock& clock, Project title, MemberSetup setup = {});

    UserManager* operator->() { return &run->users; }
    QString id() const { return run->account.GetUserId(); }
    // Null without an account.
    UserPtr me() const { return run->account.myAccount(); }
    // On the same files.
    void Restart();

    VirtualClock& clock;
    const Project title;
    const MemberSetup setup;
    const QTemporaryDir folder;
    const Settings settings;
    const std::unique_ptr<FaultyLink> link;
    FakeDevice device;
    Prefs prefs;
    Random random;
    Banners banners;
    // The English of every banner so far.
    QStringList bannersShown;
    std::optional<Run> run;
};

}  // namespace tavlo
