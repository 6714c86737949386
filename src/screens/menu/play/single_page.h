#pragma once

#include "screens/menu/shell/menu_page.h"

namespace tavlo {

class HostPage;

// The match settings: of a match against robots when opened from "Main", else of a table to host.
class SinglePage : public tavlo::MenuPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The menu owns its pages")
    Q_PROPERTY(bool hosting MEMBER hosting NOTIFY changed)

public:
    SinglePage(MenuShell& shell, HostPage& host);

    void Start() override;
    void OnOpened() override;

    Q_INVOKABLE void GO();

signals:
    void changed();

private:
    HostPage& host;
    bool hosting = false;
};

}  // namespace tavlo
