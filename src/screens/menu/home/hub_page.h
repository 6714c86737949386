#pragma once

#include "screens/menu/shell/menu_entries.h"
#include "screens/menu/shell/menu_page.h"

namespace tavlo {

// A page that shows the buttons of other pages.
class HubPage : public tavlo::MenuPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The menu owns its pages")
    Q_PROPERTY(tavlo::MenuEntries* entries READ Entries CONSTANT)
    Q_PROPERTY(QString productName READ ProductName CONSTANT)

public:
    using MenuPage::MenuPage;

private:
    MenuEntries* Entries() const;
    QString ProductName() const;
};

}  // namespace tavlo
