#include "screens/menu/moderation/notices_page.h"

#include "screens/menu/shell/menu_shell.h"

namespace tavlo {

void NoticesPage::showNotifications(const QStringList& nfs, clrNfs ClearNfs) {
    onCleared = std::move(ClearNfs);
    for (const QString& subject : nfs) cards.Put({cardsMade++, subject});
}

bool NoticesPage::OnBack() {
    onCleared();
    cards.Clear();
    return false;
}

void NoticesPage::Dismiss(int number) {
    if (cards.Count() == 1) return shell.navigation.NavigateBack();
    cards.Remove(number);
    onCleared();
}

}  // namespace tavlo
