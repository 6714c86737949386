#pragma once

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

// The banners on screen. Each keeps its own time; none queues behind, merges with or replaces another.
class BannerFeed : public QObject {
public:
    BannerFeed(const Banners& banners, Clock& clock);

    RowModel<BannerRow> rows{&BannerRow::serial};

private:
    qint64 posted = 0;
};

}  // namespace tavlo
