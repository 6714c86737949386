/*
 * Translates moments of the game into named analytics events with a few text parameters. The
 * methods keep no state and hand their event straight to Analytics, so they need no order of
 * calls.
 */
#include "accounts/analytics_manager.h"

#include "platform/cloud/analytics.h"

namespace tavlo {
namespace {

constexpr char EventDisconnect[] = "disconnect";
constexpr char EventDailyBonus[] = "daily-bonus";

}  // namespace

void AnalyticsManager::LogAppOpenEvent() { analytics.LogEvent("app_open"); }

void AnalyticsManager::LogStartMatchEvent(const QString& matchType) {
    // The start and the end of a match carry the type under the same key, so the two can be set
    // against each other.
    analytics.LogEvent("level_start", {{"level_name", matchType}});
}

void AnalyticsManager::LogEndMatchEvent(const QString& matchType, const QString& reason) {
    analytics.LogEvent("level_end", {{"level_name", matchType}, {"source", reason}});
}

void AnalyticsManager::LogDisconnectEvent(const QString& reason) {
    analytics.LogEvent(EventDisconnect, {{"source", reason}});
}

void AnalyticsManager::LogPromotionEvent(const QString& toRank) { analytics.LogEvent("level_up", {{"level", toRank}}); }

void AnalyticsManager::LogBuyMarketItem(const QString& itemCode) {
    analytics.LogEvent("purchase", {{"item_id", itemCode}});
}

void AnalyticsManager::LogAcheivement(const QString& acheivementId) {
    // Purchases and daily bonuses use this key too, so the event's name tells which kind of id it
    // holds.
    analytics.LogEvent("unlock_achievement", {{"item_id", acheivementId}});
}

void AnalyticsManager::LogDailyBonus(const QString& prizeId) {
    analytics.LogEvent(EventDailyBonus, {{"item_id", prizeId}});
}

}  // namespace tavlo
