/*
 * Gathers the title's settings by position, so the values must follow the order of
 * TitleCatalogue's fields.
 */
#include "accounts/title_catalogue.h"

#include "core/s.h"

namespace tavlo {

TitleCatalogue TitleCatalogue::Of(const S& s) {
    return {s.GetDefaultTheme(), s.GetDefaultTable(), s.GetDefaultCards(),
            s.GetAchievements(), s.roomsBaseLink(),   s.recordingsBaseLink()};
}

}  // namespace tavlo
