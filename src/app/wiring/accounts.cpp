/*
 * Passes pauses of the stage to the account session, drops the queued achievements when a scene
 * unloads, and gives a trophy that falls due its sound and popup.
 */
#include "app/client.h"

namespace tavlo {

void Client::WireAccounts() {
    connect(&stage, &Stage::PauseChanged, &users.session, &AccountSession::OnApplicationPause);

    connect(&scenes, &Scenes::Unloaded, &users.achievements, &AchievementsDatabase::DropQueue);
    connect(&users.achievements, &AchievementsDatabase::TrophyDue, this, [this](const Text& description, int type) {
        audio.PlaySound("Achiv");
        trophies.ShowTrophyNotification(description, type);
    });
}

}  // namespace tavlo
