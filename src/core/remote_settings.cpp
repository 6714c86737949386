/*
 * Fills the three community links from the local settings, while the other values start at the
 * defaults in the struct, and picks the version number for the platform at compile time.
 */
#include "core/remote_settings.h"

#include "platform/base/settings.h"

namespace tavlo {

namespace {

constexpr Setting whatsapp{"links/whatsapp", "https://community.tavlo.example/whatsapp"};
constexpr Setting telegram{"links/telegram", "https://community.tavlo.example/telegram"};
constexpr Setting facebook{"links/facebook", "https://community.tavlo.example/facebook"};

}  // namespace

RemoteSettings::RemoteSettings(const Settings& settings)
    : whatsappLink(settings.Get(whatsapp)),
      telegramLink(settings.Get(telegram)),
      facebookLink(settings.Get(facebook)) {}

const QString& RemoteSettings::latestVersion() const {
#ifdef Q_OS_DARWIN
    // Q_OS_DARWIN covers macOS as well as iOS.
    return latestVersionIOS;
#else
    return latestVersionAndroid;
#endif
}

}  // namespace tavlo
