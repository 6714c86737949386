#pragma once

#include "core/banners.h"
#include "core/option_rules.h"
#include "core/options.h"
#include "core/texts/translations.h"
#include "journeys/harness/window/test_stage.h"
#include "platform/base/prefs.h"
#include "platform/base/random.h"
#include "platform/engine/audio/audio_device.h"
#include "platform/engine/scenes.h"
#include "ui/audio/audio_manager.h"
#include "ui/kit.h"

namespace tavlo {

// A stage on which the kit works, for testing a panel without a whole client.
class KitStage : public TestStage {
public:
    // A title's own `rules` must outlive this object.
    explicit KitStage(const OptionRules* rules = nullptr) : options(prefs, rules ? *rules : baseRules) {}
    ~KitStage() { stage.Clear(); }

    // QtQuick.Layouts and Tavlo.Ui are imported too.
    Node Show(const QString& qml, const QVariantMap& properties = {}) {
        return TestStage::Show("import QtQuick.Layouts; import Tavlo.Ui; " + qml, properties);
    }
    void SetLanguage(Language language) { prefs.SetInt("language", static_cast<int>(language)); }

    const ProjectSelector title{Project::Zamrok};
    const OptionRules baseRules{};
    Prefs prefs;
    Random random{1};
    Translations translations{prefs, title};
    Banners banners;
    Options options;
    AudioDevice speakers{AudioDevice::Output::Silent};
    AudioManager audio{speakers, prefs, random, title};
    Scenes scenes{stage.SceneLayer(), time.clock};
    Kit kit{stage, scenes, {time.clock, random, translations, banners, options, audio}};
};

}  // namespace tavlo
