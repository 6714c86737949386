/*
 * Chooses the menu's background and tells QML when it changes. SetTheme resolves the number, shows
 * the built-in picture at once and, for ordinary themes, asks for the full one, whose callback
 * replaces the picture later. The current number ties the two halves together, since it decides
 * whether a late result still counts.
 */
#include "screens/menu/shell/menu_theme.h"

#include "accounts/user_manager.h"
#include "core/account_state.h"
#include "core/banners.h"
#include "core/s.h"
#include "platform/engine/templates.h"
#include "screens/menu/shell/menu_context.h"
#include "ui/art/art.h"

namespace tavlo {
namespace {

constexpr int redFlames = 27;
constexpr int blueFlames = 29;
constexpr int clouds = 30;
constexpr int galaxy = 31;

}  // namespace

MenuTheme::MenuTheme(const MenuContext& context, const Node& parent) : context(context) {
    context.templates.Instantiate("Tavlo/Screens/Menu/MenuBackground.qml", parent,
                                  {{"theme", QVariant::fromValue(this)}});
}

void MenuTheme::SetTheme(int theme) {
    if (theme == accountTheme) {
        const auto me = context.account.myAccount();
        // Without an account there is no theme to read, so the present picture stays.
        if (!me) return;
        theme = me->theme;
    }
    const int known = Art::KnownTheme(theme, context.s.GetDefaultTheme());
    // The empty picture covers the first call, when the wanted theme may equal the initial number
    // 0.
    if (known != number || picture.isEmpty()) {
        number = known;
        picture = Art::Kept(Art::ThemePicture(number));
        emit changed();
    }
    if (!IsSky() && !IsFlames()) FetchFullPicture();
}

bool MenuTheme::IsSky() const { return number == clouds || number == galaxy; }

bool MenuTheme::IsFlames() const { return number == redFlames || number == blueFlames; }

void MenuTheme::FetchFullPicture() {
    const auto show = [this, wanted = number](const Error& error, const QUrl& file) {
        // Drops a result that arrives too late: if theme 3 is still loading when the player
        // switches to 5, its picture must not cover the new one.
        if (wanted != number) return;
        if (error) {
            context.banners.ShowBanner({"The full resolution image will be downloaded when network is stable",
                                        "سيتم تحميل الخلفية بدقتها الكاملة عند توفر الشبكة"});
            // The built-in picture set by SetTheme stays in place after a failure.
            return;
        }
        picture = Art::Kept(file);
        emit changed();
    };
    context.users.images.SetImage(QString("themes/%1").arg(number), {this, show});
}

}  // namespace tavlo
