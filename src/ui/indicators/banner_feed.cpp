/*
 * Carries each banner from its post to the screen and off again when its timer fires. Post shows a
 * banner or queues it, Show starts the timer, and Expire removes the banner and shows the next in
 * line, oldest first.
 */
#include "ui/indicators/banner_feed.h"

#include <algorithm>

#include "core/banners.h"
#include "platform/base/clock.h"

namespace tavlo {
namespace {

constexpr Duration lifetime = Seconds(3);

// The same message at another font scale counts as a different banner.
bool Says(const BannerRow& row, const Text& message, double fontScaleMult) {
    return row.message == message && row.fontScaleMult == fontScaleMult;
}

}  // namespace

BannerFeed::BannerFeed(const Banners& banners, Clock& clock) : clock(clock) {
    connect(&banners, &Banners::Posted, this, &BannerFeed::Post);
}

void BannerFeed::Post(const Text& message, double fontScaleMult) {
    const auto same = [&](const BannerRow& row) { return Says(row, message, fontScaleMult); };
    if (std::ranges::any_of(rows.All(), same) || std::ranges::any_of(waiting, same)) return;
    BannerRow row{++posted, message, fontScaleMult};
    if (rows.Count() < shownAtOnce) return Show(std::move(row));
    if (Waiting() < waitingAtMost) waiting.push_back(std::move(row));
}

void BannerFeed::Show(BannerRow row) {
    // Copied first, because `row` is moved from on the next line.
    const qint64 serial = row.serial;
    rows.Put(std::move(row));
    clock.After(lifetime, this, [this, serial] { Expire(serial); });
}

// A banner of a scene that has gone may still be due; the next waits for one that was shown.
void BannerFeed::Expire(qint64 serial) {
    // Serials are never reused, so a timer left over from before Clear cannot remove a newer
    // banner.
    if (!rows.Find(serial)) return;
    rows.Remove(serial);
    if (waiting.empty()) return;
    BannerRow next = std::move(waiting.front());
    waiting.pop_front();
    Show(std::move(next));
}

void BannerFeed::Clear() {
    waiting.clear();
    rows.Clear();
}

}  // namespace tavlo
