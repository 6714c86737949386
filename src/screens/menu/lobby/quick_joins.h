#pragma once

#include "platform/engine/node.h"
#include "screens/menu/shell/menu_page.h"

namespace tavlo {

// The quick ways to a table on "Online": a seat at any open table, or a single hand in one of the title's modes.
class QuickJoins : public MenuPage {
    Q_OBJECT

public:
    explicit QuickJoins(MenuShell& shell);

    // 0 a quick match; n a quick hand of mode n - 1.
    void JoinRandomCasual(int quickHand);

public slots:
    // Opens or closes the title's chooser of a quick hand's mode; a title with one mode needs none.
    void QuickHand();

private slots:
    void OnModePicked(int mode) { JoinRandomCasual(mode + 1); }

private:
    Node quickHandPanel;
};

}  // namespace tavlo
