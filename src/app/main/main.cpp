/*
 * Reads the command line, opens the display, then builds what a Client needs and runs the event
 * loop until the game quits. Failures that are thrown on the way end as one line on the standard
 * error and a failing status.
 */
#include <QQuickWindow>

#include <iostream>

#include "app/back_end.h"
#include "app/client.h"
#include "app/command_line.h"
#include "app/main/display.h"
#include "app/main/ready_sign.h"
#include "app/main/stop_signals.h"
#include "platform/base/prefs.h"
#include "platform/base/random.h"
#include "platform/base/settings.h"
#include "platform/device/desktop_device.h"
#include "platform/device/profile_folders.h"
#include "platform/engine/audio/audio_device.h"
#include "platform/engine/clock_animation_driver.h"
#include "platform/engine/window_clock.h"
#include "voice/audio/openal_microphone.h"

namespace tavlo {
namespace {

int Play(const Launch& launch) {
    const ProfileFolders folders = ProfileFolders::Of(launch.title.productName(), launch.profile);
    if (!folders.Create())
        throw std::runtime_error("Cannot make the profile's folders, such as " + folders.data.toStdString());

    // The order of these locals matters: later ones hold on to earlier ones, and C++ destroys them
    // in reverse. The client comes last, so it is gone before the window, the clock and the back
    // end that it refers to.
    QQuickWindow window;
    WindowClock clock(window);
    const ClockAnimationDriver animations(clock);
    const Settings settings = Settings::FromFile(FindSettingsFile());
    Random random = Random::FromEntropy();
    Prefs prefs(folders.config + "/preferences.ini");
    DesktopDevice device(clock, folders, launch.link);
    AudioDevice speakers(AudioDevice::Output::Speakers);
    OpenAlMicrophone microphone;
    const BackEnd backEnd(launch.server, launch.title.project(), folders.data + "/server", clock);
    Client client({launch.title, settings, clock, random, prefs, device, speakers, microphone, window,
                   backEnd.GetLink(), backEnd.PictureHost(settings)});

    // The surface format has an effect only if it is set before the window's native surface is
    // created, which show() does.
    DressWindow(window, launch.title.productName());
    window.show();
    SayWhenReady(window, client);
    QuitOnStopSignals();
    return QGuiApplication::exec();
}

}  // namespace
}  // namespace tavlo

int main(int argc, char** argv) {
    using namespace tavlo;

    // Parsed before the display is opened, so that --help, --version and a refusal work in a
    // terminal without one.
    const auto request = ParseCommandLine(QStringList(argv, argv + argc));
    if (const auto* verdict = std::get_if<Verdict>(&request)) {
        (verdict->status == 0 ? std::cout : std::cerr) << verdict->text.toStdString() << '\n';
        return verdict->status;
    }

    QCoreApplication::setApplicationVersion(GameVersion());
    const auto application = OpenDisplay(argc, argv);
    try {
        // Play's window and client are destroyed when it returns or throws, while the application
        // object, which Qt needs for them, still exists.
        return Play(std::get<Launch>(request));
    } catch (const std::exception& error) {
        std::cerr << "tavlo: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
