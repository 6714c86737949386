#include "screens/shared/dialogs/dialogs.h"

#include "platform/engine/templates.h"

namespace tavlo {
namespace {

// Above the panels, whenever those are made. A question can still be answered while the blocker is up.
enum Layer { BlockerLayer = 10, EditLayer, ConfirmationLayer };

}  // namespace

Dialogs::Dialogs(Templates& templates, Navigator& navigator, const Node& canvas, const AccountState& account)
    : confirmation(navigator),
      edit(navigator, account),
      blocker(templates.Instantiate("Tavlo/Ui/Blocker.qml", canvas, {{"z", BlockerLayer}})) {
    templates.Instantiate("Tavlo/Screens/Shared/EditPanel.qml", canvas,
                          {{"z", EditLayer}, {"editor", QVariant::fromValue(&edit)}});
    templates.Instantiate("Tavlo/Screens/Shared/ConfirmationPanel.qml", canvas,
                          {{"z", ConfirmationLayer}, {"confirmation", QVariant::fromValue(&confirmation)}});
}

}  // namespace tavlo
