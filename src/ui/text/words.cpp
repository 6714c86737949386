/*
 * Serves QML labels by handing their requests to the translations and to the free text functions,
 * and adds the choices that depend on a value's type or on the reading direction. Translations is
 * held by reference, so it must outlive this object. Its language signal is passed on so that
 * bindings to language and rtl are evaluated again.
 */
#include "ui/text/words.h"

#include <QFont>

#include "core/texts/text_format.h"
#include "core/texts/translations.h"
#include "ui/text/figures.h"
#include "ui/text/styled_text.h"

namespace tavlo {

Words::Words(const Translations& translations) : translations(translations) {
    // A QML font names one family, so what it lacks (Arabic, emoji, sprites) is found through its substitutes.
    QFont::insertSubstitutions("Noto Sans", {"Noto Kufi Arabic", "Noto Color Emoji", "Material Icons"});
    connect(&translations, &Translations::LanguageChanged, this, &Words::languageChanged);
}

QString Words::GetText(const QString& id) const { return translations.GetText(id); }

QString Words::Pick(const QVariant& pair) const {
    return pair.canConvert<Text>() ? translations.Pick(pair.value<Text>()) : pair.toString();
}

// Unlike in Pick, a value that is no Text is looked up in the translations rather than returned as
// it stands.
QString Words::GetChoice(const QVariant& entry) const {
    return entry.canConvert<Text>() ? Pick(entry) : translations.GetChoice(entry.toString());
}

// The flags are ranked, not combined: capAll wins over capFirstWord, and that over capStarts.
QString Words::Capitalize(const QString& text, bool capAll, bool capFirstWord, bool capStarts) const {
    if (capAll) return tavlo::Capitalize(text, Capitals::All);
    if (capFirstWord) return tavlo::Capitalize(text, Capitals::FirstWord);
    return tavlo::Capitalize(text, capStarts ? Capitals::Starts : Capitals::AsWritten);
}

// The namespace is needed: the bare name would find this member, which would then call itself
// without end.
QString Words::Grouped(int number) const { return tavlo::Grouped(number); }

QString Words::Figure(const QString& figure) const { return IsRtl() ? LeftToRight(figure) : figure; }

bool Words::HasRightToLeft(const QString& text) const { return tavlo::HasRightToLeft(text); }

QString Words::Render(const QString& markup, bool rtl) const {
    // An Arabic sentence that opens with a Latin handle still reads from the right.
    constexpr QChar rightToLeftMark(0x200F);
    // Both conditions count, so a purely Latin text gets no mark even when rtl is set.
    return rtl && HasRightToLeft(markup) ? rightToLeftMark + ToStyledText(markup) : ToStyledText(markup);
}

QString Words::RenderSprite(const QString& name) const { return SpriteAsStyledText(name); }

int Words::LanguageCode() const { return static_cast<int>(translations.language()); }

bool Words::IsRtl() const { return translations.isRTL(); }

}  // namespace tavlo
