#pragma once

#include <QColor>
#include <QObject>

#include "platform/engine/services.h"
#include "ui/indicators/banner_feed.h"
#include "ui/text/words.h"

namespace tavlo {

class AudioManager;
class Options;
class Random;
class Scenes;
class Stage;

struct KitServices {
    Clock& clock;
    Random& random;
    const Translations& translations;
    const Banners& banners;
    Options& options;
    AudioManager& audio;
};

// Makes the module Tavlo.Ui work on one client's stage, and shows that client's banners.
// It must outlive the stage's items.
class Kit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Kit(Stage& stage, const Scenes& scenes, const KitServices& services);
    static Kit* create(QQmlEngine* engine, QJSEngine*) { return Provided<Kit>(engine); }

    Q_INVOKABLE QColor RankColor(const QString& letter) const;
    // The letter of the rank at an index such as the preference "min_rank"; empty when there is none.
    Q_INVOKABLE QString RankAt(int index) const;
    Q_INVOKABLE double RandomBetween(double min, double max);

private:
    Random& random;
    Words words;
    BannerFeed bannerFeed;
};

}  // namespace tavlo
