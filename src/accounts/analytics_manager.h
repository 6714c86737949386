#pragma once

#include <QString>

namespace tavlo {

class Analytics;

// The usage events that the game reports. One that cannot be sent is lost without a word.
class AnalyticsManager {
public:
    explicit AnalyticsManager(Analytics& analytics) : analytics(analytics) {}

    void LogAppOpenEvent();
    void LogStartMatchEvent(const QString& matchType);
    void LogEndMatchEvent(const QString& matchType, const QString& reason);
    void LogDisconnectEvent(const QString& reason);
    void LogPromotionEvent(const QString& toRank);
    void LogBuyMarketItem(const QString& itemCode);
    void LogAcheivement(const QString& acheivementId);
    void LogDailyBonus(const QString& prizeId);

private:
    Analytics& analytics;
};

}  // namespace tavlo
