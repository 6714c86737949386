/*
 * Keeps the account's remote settings in step with a RemoteConfig. ConfigRemoteConfig comes first:
 * it seeds the defaults from the settings then in force and subscribes to updates. A finished
 * fetch and an update take the same path through ApplyRemoteSettings, which overlays a copy of the
 * current settings with what ReadInto accepts, stores it and, if nothing failed to parse, signals.
 */
#include "accounts/remote_configuration.h"

#include <cmath>

#include "core/account_state.h"
#include "platform/base/log.h"
#include "platform/cloud/remote_config.h"

namespace tavlo {
namespace {

constexpr std::size_t wheelSectors = 18;

// An operator's file may hold these, to no effect.
const ValueMap reservedDefaults{
    {"underMaintenance", false},
    {"maintenanceString", "Server under maintenance|السيرفر تحت الصيانة"},
    {"regionPromotionPercentage", "50"},
    {"fromOnline", false},
    {"leader_count", 30},
    {"eloExperimentNumber", 1},
    {"ratedModes", 1},
    {"prefferedRatedMode", 1},
    {"matchmaking_range", 150},
    {"stabilizeKUnit", 16},
    {"stabilizeKVar", 24},
    {"matchesToGetRank", 10},
    {"kInitUnit", 100},
    {"kInitVar", 100},
    {"kFinalUnit", 16},
    {"kFinalVar", 8},
    {"spreadFactor", 600},
    {"initEloUnit", 1200},
    {"initEloVar", 1200},
    {"linearK", true},
    {"iceServers", ""},
};

ValueMap Defaults(const RemoteSettings& fallback, const QString& gameVersion) {
    QStringList weights;
    // ParseWeights reads them back from this form: 0.5 and 0.25 give "0.5|0.25". QString::number
    // keeps six significant digits, so a third comes back as 0.333333.
    for (const float weight : fallback.prizeWheelProbabilities) weights << QString::number(weight);

    ValueMap defaults{
        {"latest_version_android", gameVersion},        {"latest_version_ios", gameVersion},
        {"random_breadth", fallback.randomBreadth},     {"random_attempts", fallback.randomAttempts},
        {"leave_penalty", fallback.leavePenalty},       {"whatsapp_link", fallback.whatsappLink},
        {"telegram_link", fallback.telegramLink},       {"facebook_link", fallback.facebookLink},
        {"prizeWheelProbabilities", weights.join('|')}, {"lobbyRooms", "10|10"},
    };
    for (const auto& [key, value] : reservedDefaults) defaults[key] = value;
    return defaults;
}

// "10|10|x" passes, as what follows the second number is not looked at; "10" fails, as its missing
// second section is empty and no integer.
bool StartsWithTwoIntegers(const QString& list) {
    const auto isInteger = [&](int index) {
        bool parsed = false;
        list.section('|', index, index).toInt(&parsed);
        return parsed;
    };
    return isInteger(0) && isInteger(1);
}

std::optional<std::vector<float>> ParseWeights(const QString& list) {
    std::vector<float> weights;
    for (const QString& text : list.split('|')) {
        bool parsed = false;
        weights.push_back(text.toFloat(&parsed));
        // toFloat takes "nan" and "inf" as numbers, so finiteness is checked apart. An empty list
        // fails as well: it splits into one empty text.
        if (!parsed || !std::isfinite(weights.back())) return std::nullopt;
    }
    return weights;
}

// Stops at the first value that does not parse, and returns its key.
std::optional<QString> ReadInto(RemoteSettings& settings, const RemoteConfig& config) {
    settings.latestVersionAndroid = config.GetString("latest_version_android");
    settings.latestVersionIOS = config.GetString("latest_version_ios");
    settings.randomBreadth = static_cast<int>(config.GetInteger("random_breadth"));
    settings.randomAttempts = static_cast<int>(config.GetInteger("random_attempts"));
    settings.leavePenalty = static_cast<int>(config.GetInteger("leave_penalty"));
    settings.whatsappLink = config.GetString("whatsapp_link");
    settings.telegramLink = config.GetString("telegram_link");
    settings.facebookLink = config.GetString("facebook_link");
    // A check and nothing more: the list is not copied into the settings. When it fails, the
    // fields above are already set and the weights stay as they were.
    if (!StartsWithTwoIntegers(config.GetString("lobbyRooms"))) return "lobbyRooms";

    const auto weights = ParseWeights(config.GetString("prizeWheelProbabilities"));
    if (!weights) return "prizeWheelProbabilities";
    // A shorter list parses but is passed over: 17 weights leave the present ones in force and
    // still count as success.
    if (weights->size() >= wheelSectors) settings.prizeWheelProbabilities = *weights;
    return std::nullopt;
}

}  // namespace

void RemoteConfiguration::ConfigRemoteConfig(const QString& gameVersion) {
    config.SetDefaults(Defaults(account.remote(), gameVersion));
    connect(&config, &RemoteConfig::Updated, this, &RemoteConfiguration::ApplyRemoteSettings);
}

void RemoteConfiguration::FetchRemoteConfig() {
    TAVLO_DEBUG() << "[REMOTE] FETCHING...";
    config.Fetch({this, [this](const Error&) { ApplyRemoteSettings(); }});
}

void RemoteConfiguration::ApplyRemoteSettings() {
    RemoteSettings settings = account.remote();
    const auto badKey = ReadInto(settings, config);
    // Stored even with a bad key, so the values read before it take effect, and ahead of the
    // signal, so its receivers find the new settings.
    account.SetRemote(std::move(settings));
    TAVLO_DEBUG() << "[REMOTE] " << (badKey ? *badKey + " does not parse" : "REMOTE FETCHED");
    if (!badKey) emit RemoteFetched();
}

}  // namespace tavlo
