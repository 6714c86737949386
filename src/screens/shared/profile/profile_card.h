#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include <functional>

#include "core/user.h"
#include "platform/cloud/callback.h"
#include "screens/shared/profile/profile_facts.h"

namespace tavlo {

class AccountState;
class AudioManager;
class Banners;
class ConfirmationDialog;
class Device;
class ServerTime;
struct Social;

struct ProfileCardServices {
    Project project;
    const AccountState& account;
    const ServerTime& time;
    Social& social;
    Device& device;
    Banners& banners;
    AudioManager& audio;
    ConfirmationDialog& confirmation;
};

// What a screen adds to the card: the table reports, the menu bans. A button shows only if it has a handler.
struct ProfileHandlers {
    using Handler = std::function<void(const User&)>;

    Handler onSubmitReport = {};
    Handler onSubmitBan = {};
    Handler onSubmitUnban = {};
};

// The panel "PlayerProfile" of either screen. It is filled at each opening, and does not follow the profile afterwards.
class ProfileCard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A screen owns its card")
    Q_PROPERTY(tavlo::ProfileFacts facts READ Facts NOTIFY changed)
    Q_PROPERTY(bool isFriend MEMBER isFriend NOTIFY changed)
    Q_PROPERTY(tavlo::Text mutualFriends MEMBER mutualFriends NOTIFY changed)
    Q_PROPERTY(bool canAdd READ CanAdd NOTIFY changed)
    Q_PROPERTY(bool requestSent MEMBER requestSent NOTIFY changed)
    Q_PROPERTY(bool canRemove MEMBER canRemove NOTIFY changed)
    Q_PROPERTY(bool canReport MEMBER canReport NOTIFY changed)
    // The button "block" bans in an administrator's hands, and lifts the block or the ban where there is one.
    Q_PROPERTY(bool canBlock MEMBER canBlock NOTIFY changed)
    Q_PROPERTY(bool lifts MEMBER lifts NOTIFY changed)
    Q_PROPERTY(tavlo::Text blockCaption READ BlockCaption NOTIFY changed)

public:
    explicit ProfileCard(const ProfileCardServices& services) : services(services) {}

    // Takes a full profile.
    void PrepareUserProfile(const User& user, ProfileHandlers screenHandlers);
    // For a screen that has stored a report, a ban or its lifting.
    void HideReport();
    void HideBlock();

    Q_INVOKABLE void CopyId();
    Q_INVOKABLE void SendRequest();
    Q_INVOKABLE void RemoveFriend();
    Q_INVOKABLE void Report();
    Q_INVOKABLE void Block();

signals:
    void changed();

private:
    const ProfileFacts& Facts() const { return facts; }
    bool CanAdd() const { return !isMe && !isFriend && !requestSent; }
    Text BlockCaption() const;
    void PrepareBlockButton();
    void UpdateBlock(bool add);
    void Set(bool& control, bool value);
    // Hides the button for a write, and brings it back if that fails.
    Done Attempt(bool& button, const Text& success);

    ProfileCardServices services;
    User shown;
    ProfileHandlers handlers;
    ProfileFacts facts;
    Text mutualFriends;
    bool isMe = false;
    bool isFriend = false;
    bool requestSent = false;
    bool canRemove = false;
    bool canReport = false;
    bool canBlock = false;
    bool bans = false;
    bool lifts = false;
};

}  // namespace tavlo
