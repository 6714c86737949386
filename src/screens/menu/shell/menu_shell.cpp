/*
 * Makes the background before the canvas, and gives the theme the shell's own context, as the
 * theme keeps a reference to it.
 */
#include "screens/menu/shell/menu_shell.h"

#include "platform/engine/stage.h"

namespace tavlo {

MenuShell::MenuShell(const MenuContext& context, const Node& root)
    : context(context), theme(this->context, root), canvas(AddLayer(root, "Canvas")) {}

}  // namespace tavlo
