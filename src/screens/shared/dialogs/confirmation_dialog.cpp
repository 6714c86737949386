#include "screens/shared/dialogs/confirmation_dialog.h"

#include "ui/navigation/navigator.h"

namespace tavlo {
namespace {

constexpr auto panelName = "Confirmation";

}  // namespace

void ConfirmationDialog::ShowConfirmation(const Text& text, std::function<void()> ok) {
    question = text;
    onConfirmed = std::move(ok);
    open = true;
    emit asked();
    navigator.ShowPanel(panelName);
}

void ConfirmationDialog::Confirm() {
    if (!std::exchange(open, false)) return;
    std::exchange(onConfirmed, {})();
    // The answer may have led to another question.
    if (!open) navigator.HidePanel(panelName);
}

void ConfirmationDialog::DismissConfirmation() {
    if (!std::exchange(open, false)) return;
    onConfirmed = {};
    navigator.HidePanel(panelName);
}

}  // namespace tavlo
