#include "journeys/harness/player.h"

#include "app/client.h"
#include "journeys/harness/world.h"

namespace tavlo {
namespace {

DeviceFacts FactsOf(const PlayerSetup& setup, const QTemporaryDir& folder, std::uint64_t seed) {
    DeviceFacts facts = FakeDevice::DefaultFacts(folder.path());
    facts.id += QString::number(seed);
    facts.culture = QLocale(setup.culture);
    facts.launchLink = setup.launchLink;
    return facts;
}

}  // namespace

Player::Player(World& world, const PlayerSetup& setup, std::uint64_t seed)
    : TestWindow(world.time, setup.size),
      settings(setup.settings),
      random(seed),
      device(world.time.clock, FactsOf(setup, folder, seed)),
      speakers(setup.sound),
      link(world.backend.NewLink()),
      world(world) {
    const auto storePrefs = [&] {
        for (const auto& [key, value] : setup.prefs) prefs.SetInt(key, value);
    };
    storePrefs();
    if (!setup.handle.isEmpty()) world.backend.PrepareProfile(folder.path(), setup.handle, setup.account);
    if (setup.offline) link->Cut();
    Start();
    storePrefs();
}

Player::~Player() = default;

void Player::WaitForScene(const QString& name, double limit) {
    if (!world.time.WaitUntil([&] { return client->scenes.ActiveName() == name; }, limit)) {
        Fail("The scene \"" + name + "\" was never loaded");
    }
}

void Player::Quit() {
    device.Quit();
    world.time.Flush();
    Kill();
}

void Player::Kill() {
    // Whatever the client's objects say as they go must not reach the server.
    link->Close();
    client.reset();
    world.time.Flush();
}

void Player::Start() {
    device.hasQuit = false;
    device.SetReachable(true);
    client =
        std::make_unique<Client>(Surroundings{world.title, settings, world.time.clock, random, prefs, device, speakers,
                                              Window(), *link, QUrl::fromLocalFile(TAVLO_SHARE).toString()});
    if (!world.time.WaitUntil([&] { return static_cast<bool>(client->scenes.Root()); })) Fail("No scene was loaded");
}

void Player::Restart() {
    Quit();
    Start();
}

}  // namespace tavlo
