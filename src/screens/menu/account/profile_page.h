/*
 * Declares the page that QML binds to, with its properties split between two signals. Texts and
 * totals taken from the account refresh on changed, while progress and starsText refresh on
 * counted, which fires at each step of the star counter. Since changed also raises counted, a new
 * rank reaches those two even when the stars stay the same.
 */
#pragma once

#include "core/texts/text.h"
#include "screens/menu/account/account_view.h"
#include "screens/menu/account/counter.h"

namespace tavlo {

class Handles;

// "MyProfile": the player's figures and rank, and where the handle and the bio are edited.
class ProfilePage : public tavlo::AccountView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The menu owns its pages")
    Q_PROPERTY(tavlo::Text bio READ Bio NOTIFY changed)
    Q_PROPERTY(tavlo::Text banNotice READ BanNotice NOTIFY changed)
    Q_PROPERTY(QString shortId READ ShortId NOTIFY changed)
    Q_PROPERTY(QString winShare READ WinShare NOTIFY changed)
    Q_PROPERTY(QString runShare READ RunShare NOTIFY changed)
    Q_PROPERTY(int total READ Total NOTIFY changed)
    Q_PROPERTY(int seeks READ Seeks NOTIFY changed)
    Q_PROPERTY(QString nextRank READ NextRank NOTIFY changed)
    Q_PROPERTY(double progress READ Progress NOTIFY counted)
    Q_PROPERTY(QString starsText READ StarsText NOTIFY counted)

public:
    ProfilePage(MenuShell& shell, Handles& handles);

    // Both ways of coming into view count towards the current stars, catching up on changes that
    // arrived while the page was hidden.
    void OnOpened() override { ProfileAnimation(); }
    void OnUncovered() override { ProfileAnimation(); }

    Q_INVOKABLE void CopyMyID();
    Q_INVOKABLE void EditBio();
    Q_INVOKABLE void EditUsername();
    // Stores a display name, and gives what its field should then hold.
    QString NameChanged(const QString& newName);

signals:
    void counted();

private:
    void UpdateAccountView() override;
    void ProfileAnimation() { curProfileStars.CountTo(Me().stars); }

    Text Bio() const;
    Text BanNotice() const;
    QString ShortId() const;
    QString WinShare() const { return ShareOfMatches(Me().wins); }
    QString RunShare() const { return ShareOfMatches(Me().runs); }
    QString ShareOfMatches(int count) const;
    int Total() const { return Me().totalMatches; }
    int Seeks() const;
    QString NextRank() const;
    // Taken from the number the counter shows, not from the account, so the bar and the star text
    // move together.
    double Progress() const { return RankProgress(curProfileStars.Shown()); }
    QString StarsText() const;

    // Held by reference, so it has to outlive the page.
    Handles& handles;
    Counter curProfileStars;
};

}  // namespace tavlo
