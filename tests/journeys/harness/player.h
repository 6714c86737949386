#pragma once

#include <QTemporaryDir>

#include <map>
#include <memory>

#include "journeys/harness/skewed_clock.h"
#include "journeys/harness/window/test_window.h"
#include "platform/base/prefs.h"
#include "platform/base/random.h"
#include "platform/base/settings.h"
#include "platform/base/value.h"
#include "platform/device/fake/fake_device.h"
#include "platform/engine/audio/audio_device.h"
#include "server/harness/faulty_link.h"
#include "voice/harness/fed_microphone.h"

namespace tavlo {

class BackEnd;
class Client;
class World;

// The machine that a player starts the game on.
struct PlayerSetup {
    // The player is a returning one, signed in from the start; `account` holds more of their document. A handle left
    // out is made up, except for a newcomer or an offline machine: those start without an account.
    QString handle;
    ValueMap account;
    QString culture = "en_US";
    QSize size = TestWindow::defaultSize;
    // Stored before the first start, and again over the defaults that it writes.
    std::map<QString, int> prefs;
    QHash<QString, QString> settings;
    QString launchLink;
    AudioDevice::Output sound = AudioDevice::Output::Silent;
    // The link starts out cut.
    bool offline = false;
    bool newcomer = false;
    // The reminders to register and to rate come when they are due; otherwise they are kept out of the way.
    bool reminders = false;
    // A newcomer who plays on the game's own back end instead of the world's.
    bool embedded = false;
    // How far the machine's clock is ahead.
    std::chrono::seconds clockSkew{};
};

// A made-up handle is "Guest N", with N from the machine's seed.
std::uint64_t GuestNumber(std::uint64_t seed);

// One whole client, and the player at its window.
class Player : public TestWindow {
public:
    Player(World& world, const PlayerSetup& setup, std::uint64_t seed);
    ~Player();

    // Include "app/client.h" to look inside. It is a new one after each start.
    Client& Game() { return *client; }
    void WaitForScene(const QString& name, double limit = VirtualTime::defaultLimit);

    // As the window's button does.
    void Quit();
    // The process dies without a goodbye.
    void Kill();
    // On the same files and preferences. It returns once the first scene is shown.
    void Start();
    void Restart();

    const QTemporaryDir folder;
    const Settings settings;
    Random random;
    Prefs prefs;
    FakeDevice device;
    AudioDevice speakers;
    FedMicrophone microphone;
    const std::unique_ptr<FaultyLink> link;

private:
    World& world;
    const bool embedded;
    const std::unique_ptr<SkewedClock> skewed;
    std::unique_ptr<BackEnd> ownBackEnd;
    std::unique_ptr<Client> client;
};

}  // namespace tavlo
