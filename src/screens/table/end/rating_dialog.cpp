/*
 * Rates one player of the finished match. Opening copies the player and suggests four stars;
 * submitting closes the panel at once, with the write still on its way. The player counts as rated
 * from then on, and a failed write takes that back.
 */
#include "screens/table/end/rating_dialog.h"

#include "core/banners.h"
#include "platform/cloud/documents.h"
#include "rooms/room_controller.h"
#include "screens/shared/write_failed.h"
#include "screens/table/screen_context.h"
#include "screens/table/table_navigation.h"
#include "ui/audio/audio_manager.h"

namespace tavlo {
namespace {

constexpr int suggestedRating = 4;

}  // namespace

void RatingDialog::OpenRatingDialog(const User& user) {
    cachedRatedPlayer = user;
    UpdateDisplayedRating(suggestedRating);
    context.navigation.NavigateTo("Rate");
}

void RatingDialog::UpdateDisplayedRating(int stars) {
    currentRating = stars;
    emit changed();
}

void RatingDialog::SubmitRating() {
    // Kept by value, for the dialog may show another player before the answer.
    const QString userId = cachedRatedPlayer.id;
    rated.insert(userId);
    emit RatedChanged();
    context.audio.PlaySound("Click");
    context.navigation.NavigateBack();

    const auto written = [this, userId](const Error& error) {
        if (!error) return context.banners.ShowBanner({"Evaluation submitted", "تم رفع التقييم بنجاح"});
        context.banners.ShowBanner(writeFailed);
        rated.remove(userId);
        emit RatedChanged();
    };
    // Increments add up even when several players rate the same user at once: four stars add 4 to
    // the sum and 1 to the number.
    const ValueMap rating{{"ratingSum", Value::Increment(currentRating)}, {"ratingNumber", Value::Increment(1)}};
    context.rooms.context.documents.Update({"Users", userId}, rating, {this, written});
}

}  // namespace tavlo
