/*
 * Keeps one bubble's menu open and carries out what is chosen there. Open copies the bubble's row;
 * Hide, Copy and Submit work on that copy and end in Close, which is Open with empty values. Edit
 * fills the draft and leaves the menu open for Submit.
 */
#include "screens/menu/chat/message_options.h"

#include "accounts/user_manager.h"
#include "core/account_state.h"
#include "core/banners.h"
#include "platform/device/device.h"
#include "screens/menu/shell/menu_context.h"

namespace tavlo {

void MessageOptions::Open(const QString& friendId, const MessageRow& bubble) {
    partnerId = friendId;
    row = bubble;
    editing = false;
    emit changed();
}

void MessageOptions::Hide() {
    context.users.social.sender.HideMessage(partnerId, row.message);
    // Close empties partnerId and row, so it comes after their last use.
    Close();
}

void MessageOptions::Copy() {
    const ChatMessage& message = row.message;
    if (message.type == messageTypes::message) {
        context.device.SetClipboard(message.ShownText());
        context.banners.ShowBanner({"Message copied to clipboard", "تم نسخ الرسالة إلى الحافظة"});
    } else if (message.type == messageTypes::invite) {
        context.users.social.links.ShareRoomLink(Invitation::Read(message.content).roomId.value_or(message.content),
                                                 {});
    }
    Close();
}

void MessageOptions::Edit() {
    draft = row.message.ShownText();
    editing = true;
    emit changed();
}

void MessageOptions::Submit() {
    // A draft of nothing but spaces changes no message; any other is sent untrimmed.
    if (!draft.trimmed().isEmpty()) context.users.social.sender.EditMessage(partnerId, row.message, draft);
    Close();
}

void MessageOptions::Close() { Open({}, {}); }

bool MessageOptions::CanEdit() const { return row.message.EditableBy(context.account.GetUserId()); }

}  // namespace tavlo
