#pragma once

#include "screens/menu/account/account_view.h"
#include "screens/menu/account/counter.h"

namespace tavlo {

class MainPage;

// What "Main" shows of the account: its header, the friends' badge and the shine of a top player.
class MainHeader : public tavlo::AccountView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The menu owns its pages")
    Q_PROPERTY(bool isTopPlayer MEMBER isTopPlayer NOTIFY changed)
    Q_PROPERTY(double progress READ Progress NOTIFY counted)
    Q_PROPERTY(tavlo::Counter* coins READ Coins CONSTANT)
    Q_PROPERTY(tavlo::Counter* stars READ Stars CONSTANT)

public:
    MainHeader(MenuShell& shell, MainPage& main);

    void Start() override;

signals:
    void counted();

private:
    void UpdateAccountView() override;
    double Progress() const { return RankProgress(curStars.Shown()); }
    Counter* Coins() { return &curCoins; }
    Counter* Stars() { return &curStars; }

    MainPage& main;
    bool isTopPlayer = false;
    Counter curCoins;
    Counter curStars;
};

}  // namespace tavlo
