#include "screens/shared/popups/trophy_popups.h"

#include "platform/engine/stage.h"

namespace tavlo {
namespace {

constexpr auto resourcePath = "Prefabs/Trophy Notifcation";
constexpr double shownSeconds = 3.5;

}  // namespace

TrophyPopups::TrophyPopups(Stage& stage, Clock& clock) : stage(stage), routines(clock) {
    stage.GetTemplates().Register(resourcePath, "Tavlo/Screens/Shared/TrophyNotification.qml");
}

void TrophyPopups::ShowTrophyNotification(const Text& text, int type) {
    const Node popup = stage.GetTemplates().Instantiate(
        resourcePath, stage.Overlay(),
        {{"pair", QVariant::fromValue(text)}, {"type", type}, {"seconds", shownSeconds}});
    routines.Invoke([popup] { popup.Destroy(); }, shownSeconds);
}

}  // namespace tavlo
