#pragma once

#include "core/texts/text.h"
#include "platform/base/prefs.h"

namespace tavlo {

inline const QString languageKey = QStringLiteral("language");

// For a text that leaves the game. What is shown in it follows Translations.
inline Language StoredLanguage(const Prefs& prefs) {
    return prefs.GetInt(languageKey) == 0 ? Language::English : Language::Arabic;
}

}  // namespace tavlo
