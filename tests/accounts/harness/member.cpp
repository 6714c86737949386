/*
 * Builds a test player in two layers: the Member keeps what outlasts a start, such as the folder,
 * link and device, and the Run holds what one start creates. The constructor ends in Restart, so
 * first and later starts take the same path.
 */
#include "accounts/harness/member.h"

#include "games/titles/titles.h"

namespace tavlo {

Member::Run::Run(Member& member)
    : cloud(*member.link, member.clock, member.random, member.title, member.folder.path()),
      account(member.clock, member.settings),
      rooms({RulesOf(member.title), account, cloud.realtime, cloud.documents, member.device, member.banners,
             member.prefs, member.clock, member.random}),
      users(cloud, rooms, member.setup.catalogue, pictureHost) {
    const auto followLink = [this, &member] { member.device.SetReachable(cloud.connection.Reachable()); };
    QObject::connect(&cloud.connection, &Connection::Ready, &account, followLink);
    QObject::connect(&cloud.connection, &Connection::Lost, &account, followLink);
    users.session.OnApplicationPause(false);
}

Member::Member(TestBackend& backend, VirtualClock& clock, Project title, MemberSetup given)
    : clock(clock),
      title(title),
      setup(std::move(given)),
      link(backend.NewLink()),
      device(clock, FakeDevice::DefaultFacts(folder.path())),
      random(qHash(setup.handle)) {
    QObject::connect(&banners, &Banners::Posted, [this](const Text& text) { bannersShown << text.english; });
    if (!setup.handle.isEmpty()) backend.PrepareProfile(folder.path(), setup.handle, setup.account);
    // Cut before the first run is built, so that it starts with no server.
    if (setup.offline) link->Cut();
    Restart();
}

void Member::Restart() {
    // emplace destroys the former run before it builds the next, so two never work on the folder
    // at once.
    run.emplace(*this);
    clock.Advance(Seconds(1));
}

}  // namespace tavlo
