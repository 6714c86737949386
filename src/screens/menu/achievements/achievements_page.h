#pragma once

#include <optional>

#include "core/catalogue.h"
#include "core/texts/text.h"
#include "screens/menu/shell/menu_page.h"
#include "ui/lists/row_model.h"

namespace tavlo {

class StartUp;
struct User;

// An achievement as its row on "Achievements" draws it.
struct AchievementRow {
    Q_GADGET
    Q_PROPERTY(QString codedName MEMBER codedName)
    Q_PROPERTY(int trophyType MEMBER trophyType)
    Q_PROPERTY(bool owned MEMBER owned)
    Q_PROPERTY(tavlo::Text description MEMBER description)
    Q_PROPERTY(int reward MEMBER reward)
    Q_PROPERTY(QString progress MEMBER progress)

public:
    bool operator==(const AchievementRow&) const = default;

    // Several placeholders share a coded name, so rows are told apart by their place.
    int place = 0;
    QString codedName;
    int trophyType = 0;
    bool owned = false;
    // Markup: "Ω" is drawn as its sprite.
    Text description;
    // Coins, while it is still to be earned.
    int reward = 0;
    // "3/5", for an unearned achievement that counts something.
    QString progress;
};

// "Achievements": the running title's achievements with the player's progress. Opening it grants those whose count
// has reached the target. "FinalAchiv" congratulates a player who holds them all.
class AchievementsPage : public tavlo::MenuPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The menu owns its pages")
    Q_PROPERTY(tavlo::Rows* achievements READ Achievements CONSTANT)
    Q_PROPERTY(int owned READ Owned NOTIFY changed)

public:
    AchievementsPage(MenuShell& shell, StartUp& startUp);

    void OnOpened() override;

    void RefreshAchievements();
    void ShowFinalAchivPanel();

    // The count that an achievement's progress shows, and its target; nullopt for one that counts nothing.
    struct Progress {
        int value;
        int target;
    };
    std::optional<Progress> SetNum(const Achievement& achievement, const User& me) const;

signals:
    void changed();

private:
    Rows* Achievements() { return &rows; }
    int Owned() const { return owned; }

    int Counter(const QString& numCode, const User& me) const;

    RowModel<AchievementRow> rows{&AchievementRow::place};
    int owned = 0;
    // Those whose count has reached the target, though the account does not hold them.
    QStringList missingAchivs;
};

}  // namespace tavlo
