#pragma once

#include <QObject>

#include "core/texts/text.h"

namespace tavlo {

// Where every floor sends its short messages. The scene on screen shows each for three seconds.
class Banners : public QObject {
    Q_OBJECT

public:
    // The texts are markup: escape whatever a player typed.
    void ShowBanner(const Text& text, double fontScaleMult = 1) { emit Posted(text, fontScaleMult); }

signals:
    void Posted(const tavlo::Text& text, double fontScaleMult);
};

}  // namespace tavlo
