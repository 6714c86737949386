#pragma once

#include <optional>
#include <vector>

#include "core/catalogue.h"
#include "core/texts/text.h"
#include "platform/base/instant.h"
#include "platform/base/routine.h"
#include "screens/menu/shell/menu_page.h"

namespace tavlo {

// The daily prize: once it is due, the button "Prize" of "Main" opens a wheel of six sectors that the player spins
// once. "PrizeWon" shows and pays the prize of the sector that stops under the pointer.
class PrizePage : public tavlo::MenuPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The menu owns its pages")
    // Each {id, label, picture}: sector k covers the angles 60k - 30 to 60k + 30.
    Q_PROPERTY(QVariantList sectors READ Sectors NOTIFY wheelChanged)
    Q_PROPERTY(double angle READ Angle NOTIFY turned)
    Q_PROPERTY(bool canSpin READ CanSpin NOTIFY wheelChanged)
    // What the last spin gave; empty before it stops.
    Q_PROPERTY(QString wonId READ WonId NOTIFY wheelChanged)
    Q_PROPERTY(tavlo::Text wonLabel READ WonLabel NOTIFY wheelChanged)
    Q_PROPERTY(QString wonPicture READ WonPicture NOTIFY wheelChanged)
    // A market item that it gave, by its title, category and number.
    Q_PROPERTY(bool commonShown READ CommonShown NOTIFY wheelChanged)
    Q_PROPERTY(tavlo::Text commonTitle READ CommonTitle NOTIFY wheelChanged)
    Q_PROPERTY(int commonCategory READ CommonCategory NOTIFY wheelChanged)
    Q_PROPERTY(int commonIcon READ CommonIcon NOTIFY wheelChanged)
    Q_PROPERTY(bool watchShown READ WatchShown NOTIFY wheelChanged)

public:
    static constexpr int reward_hours = 24;
    static constexpr int sectorCount = 6;

    explicit PrizePage(MenuShell& shell);

    // The sector that points up at this angle of the wheel, in degrees.
    static int SectorAt(double degrees);
    // What the prize button shows while the prize is not due: "3 Days", "21 Hr" or "0 Min".
    static QString TimeLeft(Instant lastPrize, Instant serverTime);

    void CheckDailyReward();
    void PrizeOpen();
    Q_INVOKABLE void SpinWheel();
    // "watch" on "PrizeWon": one more spin.
    Q_INVOKABLE void ReshowPrize();

    bool OnBack() override;

signals:
    void wheelChanged();
    void turned();

private:
    struct Prize {
        QString id;
        Text title;
        float weight = 0;
    };

    QVariantList Sectors() const;
    double Angle() const { return angle; }
    bool CanSpin() const { return spinButtonShown; }
    QString WonId() const { return wonSector ? prizes.at(*wonSector).id : QString(); }
    Text WonLabel() const { return wonSector ? labels.at(*wonSector) : Text{}; }
    QString WonPicture() const;
    bool CommonShown() const { return commonShown; }
    Text CommonTitle() const;
    int CommonCategory() const { return static_cast<int>(commonCategory.value_or(MartCategory::Theme)); }
    int CommonIcon() const { return cachedWheelCommonPrize ? cachedWheelCommonPrize->GetIcon() : 0; }
    bool WatchShown() const { return watchShown; }

    // The server's time, as last heard and run on since by the device's clock.
    Instant ServerNow() const;
    Instant LastPrize() const;
    void RefreshRenewalDate();
    void InitializeWheel();
    const Prize& GetRandomPrize(const std::vector<Prize>& pool);
    // The prize that stands for a drawn one of the second pool.
    Prize Replacement(const Prize& drawn);
    // What a sector says: the title, or for stars what the player's rank makes of them.
    Text Label(const Prize& prize) const;
    Routine Turn();
    void FinalizePrize();
    void ShowPrize(int sector);

    std::vector<Prize> prizes;  // By sector.
    std::vector<Text> labels;
    std::optional<Mart> cachedWheelCommonPrize;
    std::optional<MartCategory> commonCategory;
    double angle = 0;
    double genSpeed = 0;
    double subSpeed = 0;
    bool isSpinning = false;
    bool startedRotation = false;
    bool gotPrize = false;
    bool spinButtonShown = false;
    bool watchShown = false;
    std::optional<int> wonSector;
    bool commonShown = false;
    struct Heard {
        Instant heard;
        Duration at;
    } serverTime;
    // Written, and not yet come back with the account.
    std::optional<Instant> renewedAt;
    Routines routines;
};

}  // namespace tavlo
