#include "screens/menu/home/extra_page.h"

#include "core/s.h"
#include "platform/device/device.h"
#include "screens/menu/shell/menu_shell.h"
#include "ui/audio/audio_manager.h"

namespace tavlo {

ExtraPage::ExtraPage(MenuShell& shell) : HubPage(shell, "Extra", "ExtraPanel.qml") {
    shell.entries.Add({.place = MenuPlace::Bar,
                       .order = 90,
                       .name = "Extra",
                       .captionId = "extra",
                       .glyph = "more_horiz",
                       .isNew = true});
    shell.entries.Add({.place = MenuPlace::Extra,
                       .order = 80,
                       .name = "PrivacyPolicy",
                       .captionId = "privacy_policy",
                       .glyph = "privacy_tip",
                       .action = [this] { PrivacyPolicy(); }});
    shell.entries.Add({.place = MenuPlace::Extra,
                       .order = 90,
                       .name = "TermsOfUse",
                       .captionId = "terms_of_use",
                       .glyph = "gavel",
                       .action = [this] { TermsOfUse(); }});
}

void ExtraPage::PrivacyPolicy() { Open(context.s.privacy_policy_link()); }

void ExtraPage::TermsOfUse() { Open(context.s.terms_of_use_link()); }

void ExtraPage::Open(const QString& link) {
    context.audio.PlaySound("Click");
    context.device.OpenUrl(QUrl(link));
}

}  // namespace tavlo
