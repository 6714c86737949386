/*
 * Keeps the push token in the own account equal to the device's, and routes a received push by its
 * "type" to a chat, the requests, a web page or a room. GetToken may be called often, since
 * remembered state reduces repeats to a comparison.
 */
#include "accounts/social/pushes.h"

#include "accounts/account_session.h"
#include "accounts/account_writer.h"
#include "accounts/social/lenient.h"
#include "accounts/social/links.h"
#include "accounts/social/notifications.h"
#include "accounts/social/push_message.h"
#include "core/account_state.h"
#include "platform/cloud/messaging.h"
#include "platform/device/device.h"

namespace tavlo {

void Pushes::GetToken() {
    // The exchange returns the old flag, so only the first call connects. A second connection
    // would handle each push twice.
    if (!std::exchange(tokenListenedTo, true)) {
        subscription = connect(&context.messaging, &Messaging::Received, this, &Pushes::OnMessageReceived);
    }
    // A login brings another token.
    const QString token = context.messaging.Token();
    // Tokens A, A, B over three calls reach OnTokenReceived twice.
    if (token != std::exchange(lastToken, token)) OnTokenReceived(token);
}

void Pushes::OnTokenReceived(const QString& token) {
    const UserPtr me = context.account.myAccount();
    // The account may hold this token from an earlier run, and then nothing is written.
    if (me && me->notificationToken != token) writer.UpdateMyAccount(User::pushTokenKey, token);
}

void Pushes::OnMessageReceived(const ValueMap& data) {
    const bool wasAway = session.wasPaused() || session.firstPause();
    if (!wasAway || !notifications.MayNavigate()) return;

    // An unknown or missing type matches no branch below, and the push is ignored.
    const QString type = lenient::TextOf(data.Get("type"));
    const QString content = lenient::TextOf(data.Get("content"));
    if (type == pushTypes::message) {
        notifications.OpenChat(content);
    } else if (type == pushTypes::request) {
        emit notifications.RequestsWanted();
    } else if (type == pushTypes::url) {
        OpenWebPage(content);
    } else if (type == pushTypes::invite) {
        links.FollowRoomId(content);
    }
}

// Any other scheme could start a program or open a local file.
void Pushes::OpenWebPage(const QString& address) {
    const QUrl url(address);
    if (url.isValid() && (url.scheme() == "http" || url.scheme() == "https")) context.device.OpenUrl(url);
}

}  // namespace tavlo
