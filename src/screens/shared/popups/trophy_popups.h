#pragma once

#include <QObject>

#include "core/texts/text.h"
#include "platform/base/routine.h"
#include "platform/engine/node.h"

namespace tavlo {

class Stage;

// Announces trophies over whichever scene is shown.
class TrophyPopups : public QObject {
public:
    TrophyPopups(Stage& stage, Clock& clock);

    // `type` picks the trophy's picture, 1 to 5.
    void ShowTrophyNotification(const Text& text, int type);

private:
    Stage& stage;
    Routines routines;
};

}  // namespace tavlo
