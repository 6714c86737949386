/*
 * Fills the links section of the menu with buttons and answers their taps. The constructor
 * registers one entry per row of its table, and the entry's action calls back into the page
 * through a member pointer. Each handler takes a link from the settings or from the account's
 * remote values and passes it to Visit with an achievement code. Visit opens the link if it passes
 * the web check and deals with the achievement either way.
 */
#include "screens/menu/links/community_links.h"

#include <QUrl>

#include "accounts/user_manager.h"
#include "core/account_state.h"
#include "core/remote_settings.h"
#include "platform/base/log.h"
#include "platform/base/prefs.h"
#include "platform/base/settings.h"
#include "platform/device/device.h"
#include "screens/menu/shell/menu_shell.h"
#include "ui/audio/audio_manager.h"

namespace tavlo {
namespace {

constexpr Setting makerFacebook{"links/maker_facebook", "https://social.tavlo.example/facebook"};
constexpr Setting makerTwitter{"links/maker_twitter", "https://social.tavlo.example/twitter"};
constexpr Setting website{"links/website", "https://tavlo.example"};
constexpr Setting developerPage{"links/developer", "https://store.tavlo.example/ios/developer"};

// Only web addresses leave the game: a remote value could name any other scheme.
bool IsWebAddress(const QUrl& url) { return url.isValid() && (url.scheme() == "http" || url.scheme() == "https"); }

}  // namespace

CommunityLinks::CommunityLinks(MenuShell& shell) : MenuPage(shell) {
    struct Button {
        const char* name;
        const char* captionId;
        const char* glyph;
        void (CommunityLinks::*open)();
    };
    constexpr std::array<Button, 7> buttons{{
        {"Facebook", "link_facebook", "thumb_up", &CommunityLinks::Facebook},
        {"Twitter", "link_twitter", "alternate_email", &CommunityLinks::Twitter},
        {"Google", "link_website", "language", &CommunityLinks::Google},
        {"Apple", "link_developer", "apps", &CommunityLinks::Apple},
        {"WhatsApp", "link_whatsapp", "chat", &CommunityLinks::WhatsApp},
        {"Discord", "link_group", "groups", &CommunityLinks::Discord},
        {"Telegram", "link_telegram", "send", &CommunityLinks::Telegram},
    }};
    // Counts up from 0 by row, so the sequence of the table is the sequence given to the menu.
    int order = 0;
    for (const Button& button : buttons) {
        // The action outlives this constructor, so it copies the member pointer out of the row; a
        // reference would point into a local table that is gone by the first tap.
        shell.entries.Add({.place = MenuPlace::Links,
                           .order = order++,
                           .name = button.name,
                           .captionId = button.captionId,
                           .glyph = button.glyph,
                           .action = [this, open = button.open] { (this->*open)(); }});
    }
}

void CommunityLinks::Facebook() { Visit(context.settings.Get(makerFacebook), "acvfb", true); }
void CommunityLinks::Twitter() { Visit(context.settings.Get(makerTwitter), "acvtw", true); }
void CommunityLinks::Google() { Visit(context.settings.Get(website), "acvggl"); }
// Shares its achievement code with the website link, so either of the two can earn it.
void CommunityLinks::Apple() { Visit(context.settings.Get(developerPage), "acvggl"); }
void CommunityLinks::WhatsApp() { Visit(context.account.remote().whatsappLink, "acvwhts"); }
void CommunityLinks::Discord() { Visit(context.account.remote().facebookLink, "acvdisc"); }
void CommunityLinks::Telegram() { Visit(context.account.remote().telegramLink, "acvtele"); }

void CommunityLinks::Visit(const QString& link, const QString& achievement, bool unlessPreferred) {
    context.audio.PlaySound("Click");
    // Blanks around a remote value are cut before the check. An address without a scheme, such as
    // "example.com/x", fails it and is only logged.
    const QUrl url(link.trimmed());
    if (IsWebAddress(url))
        context.device.OpenUrl(url);
    else
        qCInfo(logTavlo) << "Not a web address:" << link;
    // The preference is read only when the caller asked for that check; the other links report the
    // achievement on each tap.
    if (!unlessPreferred || context.prefs.GetInt(achievement) != 1)
        context.users.achievements.NewAchievement(achievement);
}

}  // namespace tavlo
