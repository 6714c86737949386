#include "screens/shared/dialogs/edit_dialog.h"

#include "core/account_state.h"
#include "core/texts/markup.h"
#include "ui/navigation/navigator.h"

namespace tavlo {
namespace {

constexpr auto panelName = "Edit";

}  // namespace

void EditDialog::EditText(EditRequest newRequest) {
    request = std::move(newRequest);
    text = request.initValue;
    canConfirm = false;
    open = true;
    emit changed();
    navigator.ShowPanel(panelName);
}

// Arabic reads the same brackets from the right, so its text keeps their order.
Text EditDialog::ConfirmLabel() const {
    if (request.price <= 0) return {"Confirm", "تأكيد"};
    const QString price = "(" + QString::number(request.price) + GetEmo("coin") + ")";
    return {"Confirm  " + price, "تأكيد  " + price};
}

void EditDialog::SetText(const QString& typed) {
    const auto me = account.myAccount();
    const bool affordable = request.price == 0 || (me && me->coins >= request.price);
    text = typed;
    canConfirm = affordable && (!request.onChange || request.onChange(text));
    emit changed();
}

void EditDialog::Confirm() {
    if (!open || !canConfirm) return;
    open = false;
    // The answer may lead to another edit, which replaces both the request and the text.
    std::exchange(request.ok, {})(QString(text));
    if (!open) navigator.HidePanel(panelName);
}

void EditDialog::Cancel() {
    if (std::exchange(open, false)) navigator.HidePanel(panelName);
}

}  // namespace tavlo
