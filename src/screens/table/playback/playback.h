#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariantList>

#include <memory>

#include "platform/base/routine.h"
#include "platform/base/value.h"

namespace tavlo {

class GraphicsController;
struct ScreenContext;

// Plays a stored match back, action by action, with the game's own pauses. The position counts actions across the
// hands; the bar marks where each hand after the first begins.
class Playback : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The table screen owns it")
    Q_PROPERTY(bool started MEMBER started NOTIFY changed)
    // The controls fold away to show the whole table, and come back on request.
    Q_PROPERTY(bool open MEMBER open NOTIFY changed)
    Q_PROPERTY(int position MEMBER position NOTIFY changed)
    Q_PROPERTY(int maximum MEMBER maximum NOTIFY changed)
    Q_PROPERTY(bool paused MEMBER paused NOTIFY changed)
    Q_PROPERTY(bool showsPlay READ ShowsPlay NOTIFY changed)
    Q_PROPERTY(QString title MEMBER title NOTIFY changed)
    Q_PROPERTY(QString date MEMBER date NOTIFY changed)
    // An old recording from the device is neither shared nor kept as a favourite.
    Q_PROPERTY(bool shareable READ Shareable CONSTANT)
    Q_PROPERTY(bool added MEMBER added NOTIFY changed)
    // Where each later hand begins, as fractions of the bar.
    Q_PROPERTY(QVariantList handMarks MEMBER handMarks NOTIFY changed)

public:
    Playback(const ScreenContext& context, const std::unique_ptr<GraphicsController>& table);

    void StartPlayback();
    // With false, toggles; with true, pauses.
    Q_INVOKABLE void Play(bool pause);
    Q_INVOKABLE void SeekConstant(int step);
    // Shows the bar's position: paused and at once, or animated.
    Q_INVOKABLE void SeekTo(bool pause);
    // The player dragged the bar.
    Q_INVOKABLE void Drag(int value);
    Q_INVOKABLE void ToggleFavorite();
    // Folds the controls away, or brings them back.
    Q_INVOKABLE void Trig();
    bool ControlsOpen() const { return started && open; }

signals:
    void changed();

private:
    Routine RunPlayback();
    bool Shareable() const { return shareable; }
    bool ShowsPlay() const { return paused || position >= maximum; }
    void SetPosition(int value);
    void MarkHands(const ValueMap& history);
    void Favor(const QString& id);
    void Unfavor(const QString& id);

    const ScreenContext& context;
    const std::unique_ptr<GraphicsController>& table;
    bool started = false;
    bool open = true;
    int position = 0;
    int maximum = 0;
    bool paused = false;
    QString title;
    QString date;
    const bool shareable;
    bool added = false;
    QVariantList handMarks;
    Routines routines;
    RoutineHandle playback;
};

}  // namespace tavlo
