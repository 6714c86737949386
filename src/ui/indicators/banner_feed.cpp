#include "ui/indicators/banner_feed.h"

#include "core/banners.h"
#include "platform/base/clock.h"

namespace tavlo {

BannerFeed::BannerFeed(const Banners& banners, Clock& clock) {
    connect(&banners, &Banners::Posted, this, [this, &clock](const Text& text, double fontScaleMult) {
        constexpr Duration lifetime = Seconds(3);
        const qint64 serial = ++posted;
        rows.Put({serial, text, fontScaleMult});
        clock.After(lifetime, this, [this, serial] { rows.Remove(serial); });
    });
}

}  // namespace tavlo
