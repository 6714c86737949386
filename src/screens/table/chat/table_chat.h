#pragma once

#include <functional>
#include <optional>

#include "core/seat.h"
#include "core/texts/text.h"
#include "platform/base/routine.h"
#include "ui/lists/row_model.h"

namespace tavlo {

class CommRights;
class Value;
struct ScreenContext;

// The low bit of a numeric communication value.
enum class CommActions { Emoji = 0, Typing = 1 };

// What one place round the table shows: 0 to 3 the seats' places on screen, 4 the spectators'.
struct ChatSlot {
    Q_GADGET
    Q_PROPERTY(int slot MEMBER slot)
    Q_PROPERTY(int emoji MEMBER emoji)
    Q_PROPERTY(bool emojiShown MEMBER emojiShown)
    Q_PROPERTY(bool typing MEMBER typing)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(bool textShown MEMBER textShown)

public:
    int slot = 0;
    int emoji = 0;
    bool emojiShown = false;
    bool typing = false;
    QString text = {};  // Plain: whatever a player typed is shown as it stands.
    bool textShown = false;
};

// What the players of an online table say to each other: emoji, typing signs, free text and stock phrases. All of it
// goes through the room's one communication value, and each change shows for a while beside its sender's tag.
class TableChat : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The table screen owns it")
    Q_PROPERTY(tavlo::Rows* places READ GetPlaces CONSTANT)
    Q_PROPERTY(bool emojiMenuShown MEMBER emojiMenuShown NOTIFY changed)
    Q_PROPERTY(bool phrasesMenuShown MEMBER phrasesMenuShown NOTIFY changed)
    Q_PROPERTY(bool emojiEnabled READ EmojiEnabled NOTIFY changed)
    // In the reader's language, by their index.
    Q_PROPERTY(QStringList phrases READ Phrases CONSTANT)
    // For each of the emoji, whether the player owns it.
    Q_PROPERTY(QList<bool> owned READ Owned NOTIFY ownedChanged)

public:
    static constexpr int spectatorSlot = 4;
    static constexpr int slotCount = 5;
    static constexpr int emojiCount = 24;
    static constexpr int longestText = 50;

    TableChat(const ScreenContext& context, const CommRights& rights);

    // Why the table will not let anybody talk now, if it will not.
    std::function<std::optional<Text>()> canCommunicate = [] { return std::nullopt; };

    Q_INVOKABLE void ToggleEmojiMenu();
    Q_INVOKABLE void SelectEmoji(int emoji);
    Q_INVOKABLE void TogglePhrasesMenu();
    Q_INVOKABLE void SelectPhrase(int phrase);
    // While the player types into the message field.
    Q_INVOKABLE void OnStartedTyping(const QString& draft);
    Q_INVOKABLE void OnMessageEditFinish(const QString& message);
    Q_INVOKABLE void DismissEmoji(int slot);
    Q_INVOKABLE void DismissText(int slot);

    // `seat` is none for a spectator.
    void SendEmoji(int emoji, Seat seat);
    void SendText(const QString& text, Seat seat);
    void OnCommUpdated(const Value& value);

signals:
    void changed();
    void ownedChanged();

private:
    Rows* GetPlaces() { return &places; }
    bool EmojiEnabled() const;
    QStringList Phrases() const;
    QList<bool> Owned() const;

    int SlotOf(Seat seat) const;
    qint64 Stamp(CommActions action, Seat seat) const;
    void ReceiveEmoji(int emoji, Seat seat);
    void ShowTypingIndicator(Seat seat);
    void ReceiveText(const QString& value);
    void ReceiveVoiceNotice(const QString& userId);
    std::optional<QString> Message(const QString& said, const QString& handle) const;
    Routine ShowAndHideEmoji(int slot, int emoji);
    Routine ShowAndHideTyping(int slot);
    Routine ShowAndHideTextMessage(int slot, QString text);
    void Change(int slot, const std::function<void(ChatSlot&)>& change);
    const ChatSlot& SlotRow(int slot) const { return places.All()[slot]; }
    void SetMenus(bool emoji, bool phrases);

    const ScreenContext& context;
    const CommRights& rights;
    RowModel<ChatSlot> places{&ChatSlot::slot};
    std::array<RoutineHandle, slotCount> emoRoutine;
    std::array<RoutineHandle, slotCount> textRoutine;
    std::array<RoutineHandle, slotCount> typingRoutine;
    qint64 spamBit = 0;
    bool emojiMenuShown = false;
    bool phrasesMenuShown = false;
    bool emojiLocked = false;   // Just after an emoji was sent.
    bool dontIndicate = false;  // A typing sign went out less than a moment ago.
    Routines routines;
};

}  // namespace tavlo
