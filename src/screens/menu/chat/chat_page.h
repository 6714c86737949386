#pragma once

#include <optional>

#include "core/user.h"
#include "platform/base/routine.h"
#include "screens/menu/chat/message_options.h"
#include "screens/menu/shell/menu_page.h"
#include "screens/shared/players/presence_status.h"
#include "ui/lists/row_model.h"

namespace tavlo {

class PlayerProfilePage;

// "FriendChat": the conversation with one friend. It draws the latest messages, and older ones as the player scrolls.
class ChatPage : public tavlo::MenuPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The menu owns its pages")
    Q_PROPERTY(QString handle READ Handle NOTIFY headerChanged)
    Q_PROPERTY(int avatar READ Avatar NOTIFY headerChanged)
    Q_PROPERTY(QVariant presence READ Presence NOTIFY headerChanged)
    Q_PROPERTY(tavlo::Rows* messages READ Messages CONSTANT)
    Q_PROPERTY(tavlo::MessageOptions* options READ Options CONSTANT)
    Q_PROPERTY(QString input MEMBER input NOTIFY inputChanged)
    Q_PROPERTY(int longestMessage READ LongestMessage CONSTANT)
    Q_PROPERTY(bool canSnap MEMBER canSnap NOTIFY scrollChanged)
    Q_PROPERTY(bool chatLoading MEMBER chatLoading NOTIFY scrollChanged)

public:
    ChatPage(MenuShell& shell, PlayerProfilePage& profiles);

    void OpenFriendChat(const User& user);

    void OnUncovered() override;
    void OnLeft(const QString&) override { options.Close(); }
    bool OnBack() override;

    Q_INVOKABLE void OpenPartnerProfile();
    Q_INVOKABLE void OnType(const QString& text);
    Q_INVOKABLE void SendFriendChatMessage();
    // How much of the list lies out of sight below the view, and above it.
    Q_INVOKABLE void ChatOnScroll(double below, double above);

    // These take the key of a bubble.
    Q_INVOKABLE void ShowOptions(const QString& key);
    Q_INVOKABLE void Enter(const QString& key);
    Q_INVOKABLE void Play(const QString& key);

signals:
    void headerChanged();
    void inputChanged();
    void scrollChanged();
    // The view is to show the newest message.
    void snapWanted();

private:
    QString Handle() const { return GetFullHandle(currentChatUser); }
    int Avatar() const { return currentChatUser.avatar; }
    QVariant Presence() const;
    Rows* Messages() { return &messages; }
    MessageOptions* Options() { return &options; }
    static int LongestMessage();

    const QString& currentChat() const { return currentChatUser.id; }
    bool IsOnTop() const;
    void RefreshChat(const QString& friendId, bool manual);
    ChatReader Reader(bool markUnread) const;
    Routine PausePaging();
    void LoadOlderIfDue();
    void SetChatLoading(bool loading);
    void ResetUnreadSoon();

    PlayerProfilePage& profiles;
    User currentChatUser;
    // The position of the first message drawn; none until the conversation arrives.
    std::optional<int> lastLoadedMessage;
    int messageCount = 0;
    bool nearOldest = false;
    bool canSnap = false;
    bool chatLoading = false;
    // While it runs, no older messages are loaded.
    RoutineHandle pagingPause;
    // By friend. While one runs, no typing mark is written.
    QHash<QString, RoutineHandle> typingPauses;
    QString input;
    RowModel<MessageRow> messages{&MessageRow::key};
    MessageOptions options{context};
    Routines routines;
};

}  // namespace tavlo
