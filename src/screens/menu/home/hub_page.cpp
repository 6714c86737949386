#include "screens/menu/home/hub_page.h"

#include "core/s.h"
#include "screens/menu/shell/menu_shell.h"

namespace tavlo {

MenuEntries* HubPage::Entries() const { return &shell.entries; }

QString HubPage::ProductName() const { return context.s.title.productName(); }

}  // namespace tavlo
