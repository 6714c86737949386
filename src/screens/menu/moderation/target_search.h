#pragma once

#include "accounts/profile_reader.h"
#include "screens/menu/friends/player_row.h"
#include "screens/menu/shell/menu_page.h"
#include "ui/lists/row_model.h"

namespace tavlo {

// "Search Panel": an administrator picks players for the list of targets, over as many searches as it takes.
class TargetSearch : public tavlo::MenuPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The menu owns its pages")
    Q_PROPERTY(tavlo::Rows* results READ Results CONSTANT)
    Q_PROPERTY(bool searched MEMBER searched NOTIFY changed)

public:
    explicit TargetSearch(MenuShell& shell) : MenuPage(shell, "Search Panel", "TargetSearchPanel.qml") {}

    // Neither the listed players nor the administrator are offered.
    void Open(std::vector<UserPtr> listed);

    Q_INVOKABLE void Search(const QString& query);
    Q_INVOKABLE void Toggle(const QString& userId);
    Q_INVOKABLE void Discard(const QString& userId);
    Q_INVOKABLE void AddList();

signals:
    void changed();
    void Picked(const std::vector<tavlo::UserPtr>& users);

private:
    Rows* Results() { return &results; }

    UserPtr TakeResult(const QString& userId);
    void ShowResults(std::vector<UserPtr> users);

    std::vector<UserPtr> excluded;
    std::vector<UserPtr> selection;
    std::vector<UserPtr> found;
    bool searched = false;
    RowModel<PlayerRow> results{&PlayerRow::userId};
};

}  // namespace tavlo
