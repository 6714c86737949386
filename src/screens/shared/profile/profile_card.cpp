#include "screens/shared/profile/profile_card.h"

#include "accounts/social/social.h"
#include "core/account_state.h"
#include "core/banners.h"
#include "platform/device/device.h"
#include "rooms/server_time.h"
#include "screens/shared/dialogs/confirmation_dialog.h"
#include "screens/shared/write_failed.h"
#include "ui/audio/audio_manager.h"

namespace tavlo {
namespace {

const Text inboxFull{"User's inbox is full", "صندوق رسائل المستخدم ممتلئ"};

}  // namespace

void ProfileCard::PrepareUserProfile(const User& user, ProfileHandlers screenHandlers) {
    shown = user;
    handlers = std::move(screenHandlers);
    facts = ProfileFacts::Of(user, services.project);

    const Friends& friends = services.social.friends;
    isMe = friends.IsMe(user.id);
    isFriend = !isMe && friends.IsFriend(user.id);
    mutualFriends = Text{"%1 mutual friends", "%1 صديق مشترك"}.Arg(friends.GetMutualsCount(user));
    requestSent = !isMe && !isFriend && (friends.FriendRequestExists(user) || friends.addedFriends.contains(user.id));
    canRemove = isFriend;
    canReport = handlers.onSubmitReport && !isMe && !services.social.moderation.WasReported(user.id);
    PrepareBlockButton();
    emit changed();
}

void ProfileCard::HideReport() { Set(canReport, false); }

void ProfileCard::HideBlock() { Set(canBlock, false); }

void ProfileCard::CopyId() {
    services.device.SetClipboard(facts.shortId);
    services.banners.ShowBanner({"ID copied to clipboard", "تم نسخ ال ID"});
}

void ProfileCard::SendRequest() {
    Friends& friends = services.social.friends;
    friends.addedFriends.insert(shown.id);
    Set(requestSent, true);
    services.audio.PlaySound("Click");

    // The service owns this answer, so that a failed request is forgotten even when the card has gone.
    const auto answered = [&friends, &banners = services.banners, card = QPointer(this),
                           id = shown.id](const Error& error) {
        if (!error) return banners.ShowBanner({"Friend request sent", "تم إرسال طلب الصداقة"});
        banners.ShowBanner(error.code == ErrorCode::ListFull ? inboxFull : writeFailed);
        friends.addedFriends.remove(id);
        if (card && card->shown.id == id) card->Set(card->requestSent, false);
    };
    friends.SendFriendRequest(shown, {&friends, answered});
}

void ProfileCard::RemoveFriend() {
    services.confirmation.ShowConfirmation({"Remove this friend?", "هل تريد حذف هذا الصديق؟"}, [this] {
        services.social.friends.RemoveFriend(shown.id, Attempt(canRemove, {"Friend removed", "تم الحذف بنجاح"}));
    });
}

void ProfileCard::Report() { handlers.onSubmitReport(shown); }

void ProfileCard::Block() {
    services.audio.PlaySound("Click");
    if (bans) return (lifts ? handlers.onSubmitUnban : handlers.onSubmitBan)(shown);

    const Text question = lifts ? Text{"Unblock this player?", "هل تريد فك الحظر عن هذا اللاعب؟"}
                                : Text{"Block this player?", "هل تريد حظر هذا اللاعب؟"};
    services.confirmation.ShowConfirmation(question, [this] { UpdateBlock(!lifts); });
}

Text ProfileCard::BlockCaption() const {
    if (bans) return lifts ? Text{"Unban", "تشغيل"} : Text{"Ban", "إيقاف"};
    return lifts ? Text{"Unblock", "فك الحظر"} : Text{"Block", "حظر"};
}

void ProfileCard::PrepareBlockButton() {
    const auto me = services.account.myAccount();
    bans = me && me->admin && handlers.onSubmitBan && handlers.onSubmitUnban;
    canBlock = bans || (!isMe && !isFriend);
    lifts = bans ? shown.bannedUntil > services.time.GetServerTime() : services.social.blocking.IsBlocked(shown.id);
}

void ProfileCard::UpdateBlock(bool add) {
    const Text success = add ? Text{"Player blocked successfully", "تم حظر اللاعب بنجاح"}
                             : Text{"Player unblocked successfully", "تم فك الحظر عن اللاعب بنجاح"};
    services.social.blocking.UpdateBlockedPlayers(shown, add, Attempt(canBlock, success));
}

void ProfileCard::Set(bool& control, bool value) {
    control = value;
    emit changed();
}

Done ProfileCard::Attempt(bool& button, const Text& success) {
    Set(button, false);
    return {this, [this, &button, success, id = shown.id](const Error& error) {
                services.banners.ShowBanner(error ? writeFailed : success);
                if (error && shown.id == id) Set(button, true);
            }};
}

}  // namespace tavlo
