#include "bench/client/idle_frames.h"

#include <QEventLoop>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

#include "app/back_end.h"
#include "app/client.h"
#include "platform/base/prefs.h"
#include "platform/base/random.h"
#include "platform/base/settings.h"
#include "platform/device/desktop_device.h"
#include "platform/device/profile_folders.h"
#include "platform/engine/audio/audio_device.h"
#include "platform/engine/clock_animation_driver.h"
#include "platform/engine/window_clock.h"
#include "screens/menu/menu_controller.h"
#include "voice/audio/openal_microphone.h"

namespace tavlo::tools {
namespace {

// The prompt for a handle comes a moment after the start, and the banners of a new name go in a few seconds.
constexpr int promptMs = 3'000;
constexpr int settleMs = 8'000;
constexpr int stillMs = 10'000;
constexpr QSize windowSize{1280, 720};

void RunFor(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Counts the window's requests to be drawn, from the game's clock and from Qt alike.
class FrameCounter : public QObject {
public:
    explicit FrameCounter(QWindow& window) { window.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::UpdateRequest) ++frames;
        return false;
    }
    int frames = 0;
};

}  // namespace

int IdleFrames() {
    // As the game does: the threaded loop would step QML animations by its own time.
    qputenv("QSG_RENDER_LOOP", "basic");
    const ProjectSelector title(Project::Zamrok);
    const ProfileFolders folders = ProfileFolders::Of(title.productName(), "bench");
    if (!folders.Create()) throw std::runtime_error("The profile's folders cannot be made");

    QQuickWindow window;
    WindowClock clock(window);
    const ClockAnimationDriver animations(clock);
    const Settings settings = Settings::FromFile(FindSettingsFile());
    Random random(1);
    Prefs prefs(folders.config + "/preferences.ini");
    DesktopDevice device(clock, folders, {});
    AudioDevice speakers(AudioDevice::Output::Speakers);
    OpenAlMicrophone microphone;
    const BackEnd backEnd({}, title.project(), folders.data + "/server", clock);
    Client client({title, settings, clock, random, prefs, device, speakers, microphone, window, backEnd.GetLink(),
                   backEnd.PictureHost(settings)});
    window.resize(windowSize);
    window.show();

    // The newcomer chooses a name, and turns down the guide that is offered next.
    RunFor(promptMs);
    for (const char letter : std::string_view("Bench")) QTest::keyClick(&window, letter);
    QTest::keyClick(&window, Qt::Key_Return);
    RunFor(settleMs);
    // Not now to the guide.
    QTest::keyClick(&window, Qt::Key_Escape);
    RunFor(settleMs);
    const auto* menu = client.scenes.Active<MenuController>();
    if (!menu || menu->shell.navigation.TopPanel() != "Main") throw std::runtime_error("The main page was not shown");

    const FrameCounter counter(window);
    RunFor(stillMs);
    return counter.frames;
}

}  // namespace tavlo::tools
