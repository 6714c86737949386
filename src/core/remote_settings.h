#pragma once

#include <QString>

#include <vector>

namespace tavlo {

class Settings;

// The values that the operator tunes from afar. They start as the fallbacks that hold until the first fetch.
struct RemoteSettings {
    explicit RemoteSettings(const Settings& settings);

    // The oldest version that may play online, on this platform.
    const QString& latestVersion() const;

    QString latestVersionAndroid = "12.6.6";
    QString latestVersionIOS = "11.6.6";
    int randomBreadth = 3;   // Rooms that a quick match reads.
    int randomAttempts = 3;  // Joins that it tries.
    int leavePenalty = 20;   // Stars that a leaver loses, before the rank's multiplier.
    QString whatsappLink;
    QString telegramLink;
    QString facebookLink;
    // A first weight of 0 turns the daily prize off.
    std::vector<float> prizeWheelProbabilities{20, 20, 15, 15, 10, 10, 5, 5, 9.5, 9.5, 9.5, 9.5, 10, 10, 10, 10, 20, 2};
};

}  // namespace tavlo
