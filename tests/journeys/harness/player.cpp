/*
 * Sets up one player's machine and runs a whole client on it. The constructor prepares
 * preferences, profile and link before it calls Start, which builds the client and waits for a
 * scene. Kill destroys the client but leaves the folder, preferences and device, so a later Start
 * continues from them.
 */
#include "journeys/harness/player.h"

#include "app/back_end.h"
#include "app/client.h"
#include "core/ranks.h"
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

// A given handle wins over every flag. An empty result means that no profile is prepared.
QString HandleOf(const PlayerSetup& setup, std::uint64_t seed) {
    if (!setup.handle.isEmpty() || setup.newcomer || setup.offline || setup.embedded) return setup.handle;
    return QString("Guest %1").arg(GuestNumber(seed));
}

// Stars given without a rank would bring a promotion.
ValueMap Ranked(ValueMap account) {
    if (account.Contains("stars") && !account.Contains("rank"))
        account["rank"] = GetRankFromStars(account["stars"].AsInteger());
    return account;
}

}  // namespace

// The remainder has at most five digits: a seed of 1,234,567 gives 34567. Seeds that lie 100,000
// apart share a number.
std::uint64_t GuestNumber(std::uint64_t seed) {
    constexpr std::uint64_t guestNumbers = 100'000;
    return seed % guestNumbers;
}

// The folder is declared before the device and so exists when the device's facts take its path.
Player::Player(World& world, const PlayerSetup& setup, std::uint64_t seed)
    : TestWindow(world.time, setup.size),
      settings(setup.settings),
      random(seed),
      device(world.time.clock, FactsOf(setup, folder, seed)),
      speakers(setup.sound),
      microphone(world.time.clock),
      link(world.backend.NewLink()),
      world(world),
      embedded(setup.embedded),
      skewed(setup.clockSkew.count() ? std::make_unique<SkewedClock>(world.time.clock, setup.clockSkew) : nullptr) {
    const auto storePrefs = [&] {
        if (!setup.reminders) {
            prefs.SetInt("signup_reminders", std::numeric_limits<int>::max());
            prefs.SetInt("has_rated", 1);
        }
        // These come last, so a test can override the two values above.
        for (const auto& [key, value] : setup.prefs) prefs.SetInt(key, value);
    };
    storePrefs();
    if (const QString handle = HandleOf(setup, seed); !handle.isEmpty())
        world.backend.PrepareProfile(folder.path(), handle, Ranked(setup.account));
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

// The flush lets the client act on the quit while its link is still open; Kill then closes it.
void Player::Quit() {
    device.Quit();
    world.time.Flush();
    Kill();
}

void Player::Kill() {
    // Whatever the client's objects say as they go must not reach the server.
    link->Close();
    // The client was handed the back end's link, so it has to go first.
    client.reset();
    ownBackEnd.reset();
    world.time.Flush();
}

void Player::Start() {
    device.hasQuit = false;
    device.SetReachable(true);
    if (embedded)
        ownBackEnd =
            std::make_unique<BackEnd>(QUrl(), world.title.project(), folder.filePath("server"), world.time.clock);
    // Only the client reads the skewed clock; the device, the microphone and an embedded back end
    // keep the true one.
    Clock& clock = skewed ? static_cast<Clock&>(*skewed) : world.time.clock;
    Link& toBackEnd = embedded ? ownBackEnd->GetLink() : *link;
    client =
        std::make_unique<Client>(Surroundings{world.title, settings, clock, random, prefs, device, speakers, microphone,
                                              Window(), toBackEnd, QUrl::fromLocalFile(TAVLO_SHARE).toString()});
    if (!world.time.WaitUntil([&] { return static_cast<bool>(client->scenes.Root()); })) Fail("No scene was loaded");
}

void Player::Restart() {
    Quit();
    Start();
}

}  // namespace tavlo
