#pragma once

#include <QObject>

#include "platform/base/routine.h"
#include "screens/menu/shell/menu_page.h"

namespace tavlo {

class Handles;

// A player's first steps: "Set Username", then the offer of the guide on "TutorialPrompt".
class WelcomePage : public tavlo::MenuPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The menu owns its pages")
    Q_PROPERTY(bool loading MEMBER loading NOTIFY changed)
    Q_PROPERTY(bool olderHandleTaken MEMBER olderHandleTaken NOTIFY changed)
    Q_PROPERTY(bool hasGuide READ HasGuide CONSTANT)

public:
    WelcomePage(MenuShell& shell, Handles& handles);

    // Older versions stored a handle without reserving it: such a one is claimed before the player is asked for
    // another.
    void AskForHandle(const QString& olderHandle);

    Q_INVOKABLE void SetName(const QString& typed);
    Q_INVOKABLE void OpenGuide();

signals:
    void changed();
    // The older handle could not be looked up, so it is neither the player's nor known to be taken.
    void HandleUndecided();

private:
    void ClaimOlderHandle(const QString& handle);
    void SetLoading(bool value);
    bool HasGuide() const;

    Handles& handles;
    bool loading = false;
    bool olderHandleTaken = false;
    Routines routines;
};

}  // namespace tavlo
