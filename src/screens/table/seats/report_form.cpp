/*
 * Carries one report from the tapped player to the moderation service. OnSubmitReport stores the
 * target and opens the panel, and Submit checks the input, sends it and waits for the answer.
 * `sending` spans that wait and blocks a second request.
 */
#include "screens/table/seats/report_form.h"

#include "accounts/user_manager.h"
#include "core/banners.h"
#include "core/texts/translations.h"
#include "screens/shared/profile/profile_card.h"
#include "screens/table/screen_context.h"
#include "screens/table/table_navigation.h"
#include "ui/audio/audio_manager.h"

namespace tavlo {
namespace {

// Compared with the trimmed length: " ok " counts as 2 and is refused, "bad" as 3 and passes.
constexpr int shortestDetails = 3;

}  // namespace

// Reasons keeps this order and Submit indexes the same array, so a position in the shown list
// picks the matching English text.
const std::array<Text, 4> ReportForm::violations{{
    {"Escaped match", "الهروب من المباراة"},
    {"Cheating with partner", "الغش مع الزميل"},
    {"Hacking the game", "تهكير اللعبة"},
    {"Inappropriate behaviour", "سلوك غير لائق"},
}};

QStringList ReportForm::Reasons() const {
    QStringList reasons;
    for (const Text& reason : violations) reasons << reason.In(context.translations.language());
    return reasons;
}

void ReportForm::OnSubmitReport(const User& user) {
    context.audio.PlaySound("Click");
    target = user;
    sending = false;
    emit changed();
    context.navigation.NavigateTo("Report");
}

void ReportForm::Submit(int reason, const QString& details) {
    context.audio.PlaySound("Click");
    if (sending || reason < 0 || reason >= std::ssize(violations)) return;
    if (details.trimmed().size() < shortestDetails) {
        context.banners.ShowBanner({"Please provide details", "الرجاء شرح المشكلة"});
        return;
    }
    sending = true;
    emit changed();
    // Either answer clears `sending` and goes back a panel, but only success calls HideReport on
    // the card.
    const auto answered = [this](const Error& error) {
        sending = false;
        emit changed();
        if (error) {
            context.banners.ShowBanner({"Failed to submit report", "فشل في رفع التقرير"});
        } else {
            context.banners.ShowBanner({"Report submitted successfully", "تم رفع التقرير بنجاح"});
            card.HideReport();
        }
        context.navigation.NavigateBack();
    };
    context.users.social.moderation.SubmitReport(target.id, violations[reason].english, details, {this, answered});
}

}  // namespace tavlo
