#include "screens/shared/popups/chat_popups.h"

#include "accounts/time_format.h"
#include "platform/engine/stage.h"

namespace tavlo {
namespace {

constexpr auto resourcePath = "Prefabs/Chat Notification";
constexpr double shownSeconds = 3.5;

}  // namespace

ChatPopups::ChatPopups(Stage& stage, Clock& clock, Notifications& notifications)
    : stage(stage), clock(clock), notifications(notifications) {
    stage.GetTemplates().Register(resourcePath, "Tavlo/Screens/Shared/ChatNotification.qml");
    connect(&notifications, &Notifications::PopupDue, this, &ChatPopups::Show);
}

void ChatPopups::Show(const ChatNotice& notice) {
    Dismiss();
    shown = notice;
    popup = stage.GetTemplates().Instantiate(resourcePath, stage.Overlay(),
                                             {{"popups", QVariant::fromValue(this)},
                                              {"tappable", notifications.MayNavigate()},
                                              {"avatar", notice.avatar},
                                              {"username", notice.username},
                                              {"content", QVariant::fromValue(notice.content)},
                                              {"time", FormatTime(notice.sentAt, clock.UtcNow())},
                                              {"seconds", shownSeconds}});
    routines.Invoke([this] { popup.Destroy(); }, shownSeconds);
}

void ChatPopups::Open() {
    Dismiss();
    notifications.Open(shown);
}

void ChatPopups::Dismiss() {
    routines.StopAll();
    popup.Destroy();
}

}  // namespace tavlo
