/*
 * Answers a control's questions about one preference by asking Options again at each reading, so
 * no value is cached here. The updated signal, raised by Options or by a change to the binding's
 * own properties, makes QML read everything afresh.
 */
#include "ui/options/option_binding.h"

#include "core/options.h"
#include "platform/engine/node.h"
#include "platform/engine/services.h"

namespace tavlo {

// QML calls this before it assigns the properties, so options is set before any of them can raise
// configured.
void OptionBinding::classBegin() {
    options = ProvidedFor<Options>(this);
    connect(options, &Options::Updated, this, &OptionBinding::updated);
    connect(this, &OptionBinding::configured, this, &OptionBinding::updated);
}

void OptionBinding::Choose(int value) { options->Choose(setting, value, isSelector); }

void OptionBinding::Prepare() {
    if (isSelector || setting == "seatingPermissions") options->OnSettingChanged(setting, false);
}

// With bounds of 0 and 10, a stored 14 shows as 10 and a stored -3 as 0.
int OptionBinding::Shown() const { return std::max(Lowest(), std::min(Highest(), options->Get(setting))); }

int OptionBinding::Lowest() const {
    const auto range = options->SliderRange(setting);
    return range ? range->first : minimum;
}

int OptionBinding::Highest() const {
    const auto range = options->SliderRange(setting);
    return range ? range->second : maximum;
}

bool OptionBinding::IsLocked() const { return options->IsLocked(setting); }

QString OptionBinding::Caption() const { return options->SliderText(setting, Shown()); }

void PrepareOptionsRecursive(const Node& panel) {
    if (auto* binding = panel.Component<OptionBinding>()) binding->Prepare();
    for (const Node& child : panel.Children()) PrepareOptionsRecursive(child);
}

}  // namespace tavlo
