#pragma once

#include <optional>

#include "core/texts/text.h"
#include "platform/base/routine.h"
#include "screens/menu/prize/prize_clock.h"
#include "screens/menu/prize/wheel_motion.h"
#include "screens/menu/prize/wheel_prizes.h"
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
    explicit PrizePage(MenuShell& shell);

    void CheckDailyReward();
    void PrizeOpen();
    Q_INVOKABLE void SpinWheel();
    // "watch" on "PrizeWon": one more spin.
    Q_INVOKABLE void ReshowPrize();

    bool OnBack() override;

    PrizeClock prizeClock;
    WheelPrizes prizes;
    WheelMotion motion;

signals:
    void wheelChanged();
    void turned();

private:
    QVariantList Sectors() const;
    double Angle() const { return motion.Angle(); }
    bool CanSpin() const { return spinButtonShown; }
    QString WonId() const { return Won() ? Won()->id : QString(); }
    Text WonLabel() const { return Won() ? Won()->label : Text{}; }
    QString WonPicture() const { return Won() ? WheelPrizes::GetPrizeIcon(Won()->id) : QString(); }
    bool CommonShown() const { return commonShown; }
    Text CommonTitle() const;
    int CommonCategory() const { return static_cast<int>(prizes.CommonCategory()); }
    int CommonIcon() const { return prizes.CommonPrize() ? prizes.CommonPrize()->GetIcon() : 0; }
    bool WatchShown() const { return watchShown; }
    const WheelPrizes::Sector* Won() const { return wonSector ? &prizes.Sectors().at(*wonSector) : nullptr; }

    void RefreshRenewalDate();
    void InitializeWheel();
    void ShowPrize(int sector);

    bool spinButtonShown = false;
    bool watchShown = false;
    std::optional<int> wonSector;
    bool commonShown = false;
    Routines routines;
};

}  // namespace tavlo
