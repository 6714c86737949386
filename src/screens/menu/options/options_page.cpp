/*
 * Embeds the title's own groups of options in the panel first, so that the recursive pass that
 * prepares the controls reaches them too.
 */
#include "screens/menu/options/options_page.h"

#include "platform/device/device.h"
#include "screens/menu/shell/menu_context.h"
#include "ui/options/option_binding.h"

namespace tavlo {

void OptionsPage::Start() {
    const Node panel = Panel("Options");
    EmbedTitleTemplate("Options/", panel.Find("groups"));
    PrepareOptionsRecursive(panel);
}

QString OptionsPage::Version() const { return "V " + context.device.Facts().version; }

}  // namespace tavlo
