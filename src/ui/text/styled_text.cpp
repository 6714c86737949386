/*
 * Translates markup in a single pass: recognised tokens go through Translate, and the stretches
 * between them are escaped by Literal.
 */
#include "ui/text/styled_text.h"

#include <QColor>
#include <QRegularExpression>

#include <array>

namespace tavlo {
namespace {

struct SpriteGlyph {
    QStringView name;
    QStringView styled;
};

constexpr std::array<SpriteGlyph, 6> sprites{{
    {u"coin", u"🪙"},
    {u"star", u"⭐"},
    {u"trophy", u"🏆"},
    {u"crown", u"👑"},
    {u"omega", u"<font color=\"#C9A5FF\"><b>Ω</b></font>"},
    {u"verified", u"<font color=\"#4FC3F7\">\uEF76</font>"},
}};

// Escaping comes first, or the tags and entities added after it would be escaped too. Styled text
// collapses runs of spaces, so every second one of a run becomes a non-breaking space.
QString Literal(QStringView text) {
    return text.toString().toHtmlEscaped().replace("  ", " &nbsp;").replace('\n', "<br>");
}

QString Translate(const QRegularExpressionMatch& token) {
    if (token.hasCaptured("sprite")) return SpriteAsStyledText(token.captured("sprite"));
    // QColor's name() rewrites the colour as #rrggbb, so red comes out as #ff0000.
    if (token.hasCaptured("color")) return "<font color=\"" + QColor(token.captured("color")).name() + "\">";
    return token.capturedView() == u"</color>" ? "</font>" : token.captured();
}

}  // namespace

QString ToStyledText(const QString& markup) {
    // The four entities count as tokens so that text already escaped is not escaped twice: "&lt;"
    // passes unchanged, while a lone "&" becomes "&amp;".
    static const QRegularExpression tokens(R"re(</?[bi]>|</color>|<color=(?<color>#?\w+)>)re"
                                           R"re(|<sprite="coin" name="(?<sprite>\w+)">|&(?:amp|lt|gt|quot);)re");
    QString styled;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& token : tokens.globalMatch(markup)) {
        styled += Literal(QStringView(markup).sliced(done, token.capturedStart() - done)) + Translate(token);
        done = token.capturedEnd();
    }
    // The tail after the last token, or the whole text when there was none.
    return styled + Literal(QStringView(markup).sliced(done));
}

QString SpriteAsStyledText(const QString& name) {
    const auto sprite = std::ranges::find(sprites, QStringView(name), &SpriteGlyph::name);
    return sprite != sprites.end() ? sprite->styled.toString() : QString();
}

}  // namespace tavlo
