/*
 * Connects one client's services to its stage. They are provided to the QML engine before the
 * banner layer is created, so that its QML can find them from the start.
 */
#include "ui/kit.h"

#include "core/options.h"
#include "core/ranks.h"
#include "platform/base/random.h"
#include "platform/engine/scenes.h"
#include "platform/engine/stage.h"
#include "ui/audio/audio_manager.h"
#include "ui/theme/colors.h"

namespace tavlo {

Kit::Kit(Stage& stage, const Scenes& scenes, const KitServices& services)
    : random(services.random), words(services.translations), bannerFeed(services.banners, services.clock) {
    Provide(stage.Qml(), *this);
    Provide(stage.Qml(), words);
    Provide(stage.Qml(), services.options);
    Provide(stage.Qml(), services.audio);

    stage.GetTemplates().Instantiate("Tavlo/Ui/BannerLayer.qml", stage.Overlay(),
                                     {{"banners", QVariant::fromValue<Rows*>(&bannerFeed.rows)}});
    connect(&scenes, &Scenes::Unloaded, this, [this] { bannerFeed.Clear(); });

    // Captures the audio manager itself, so the callback does not depend on `services` after the
    // constructor returns.
    connect(&services.options, &Options::SettingChanged, this, [&audio = services.audio](const QString& setting) {
        // Applies the new volume to the title's music if it is playing, and starts it if it is
        // not.
        if (setting == "music") audio.ResumeSound("Music");
    });
}

QColor Kit::RankColor(const QString& letter) const { return GetRankColor(letter); }

QString Kit::RankAt(int index) const {
    return index >= 0 && index < std::ssize(allRanks) ? GetRankFromIndex(index) : QString();
}

double Kit::RandomBetween(double min, double max) { return random.Between(min, max); }

}  // namespace tavlo
