#pragma once

#include "screens/menu/shell/menu_page.h"

namespace tavlo {

// The language, the volumes and the title's own display options. The controls bind themselves to the preferences.
class OptionsPage : public tavlo::MenuPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The menu owns its pages")
    Q_PROPERTY(QString version READ Version CONSTANT)

public:
    explicit OptionsPage(MenuShell& shell) : MenuPage(shell, "Options", "OptionsPanel.qml") {}

    void Start() override;

private:
    QString Version() const;
};

}  // namespace tavlo
