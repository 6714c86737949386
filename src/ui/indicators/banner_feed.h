#pragma once

#include <deque>

#include "core/texts/text.h"
#include "ui/lists/row_model.h"

namespace tavlo {

class Banners;
class Clock;

struct BannerRow {
    Q_GADGET
    Q_PROPERTY(tavlo::Text message MEMBER message)
    Q_PROPERTY(double fontScaleMult MEMBER fontScaleMult)

public:
    qint64 serial = 0;
    Text message;
    double fontScaleMult = 1;
};

// The banners on screen, each for three seconds from when it shows, on its own time. A few show at once and the rest
// wait their turn in a short queue, so that however many come, the screen and the game's memory hold only a handful: a
// message that is on screen or waiting already is not shown again, and one that finds the queue full is let go.
class BannerFeed : public QObject {
public:
    static constexpr int shownAtOnce = 4;
    static constexpr int waitingAtMost = 8;

    BannerFeed(const Banners& banners, Clock& clock);

    // With the scene that they were shown over, the banners go, and those that wait too.
    void Clear();
    int Waiting() const { return static_cast<int>(waiting.size()); }

    RowModel<BannerRow> rows{&BannerRow::serial};

private:
    void Post(const Text& message, double fontScaleMult);
    void Show(BannerRow row);
    void Expire(qint64 serial);

    Clock& clock;
    std::deque<BannerRow> waiting;
    qint64 posted = 0;
};

}  // namespace tavlo
