/*
 * Builds markup by wrapping strings in tags, and turns it back into plain words by dropping the
 * tags and undoing Escape.
 */
#include "core/texts/markup.h"

#include <QRegularExpression>

namespace tavlo::markup {

QString Escape(const QString& plain) { return plain.toHtmlEscaped(); }

QString Bold(const QString& markup) { return "<b>" + markup + "</b>"; }

QString Italic(const QString& markup) { return "<i>" + markup + "</i>"; }

QString Colored(const QString& markup, const QString& color) { return "<color=" + color + ">" + markup + "</color>"; }

QString ToPlain(const QString& markup) {
    static const QRegularExpression tag(R"(</?(b|i|color)>|<(color|sprite)=[^<>]*>)");
    QString plain = markup;
    // Tags go first, while typed brackets are still escaped and so survive. "&amp;" comes last, or
    // a typed "&lt;", stored as "&amp;lt;", would end up as "<".
    return plain.remove(tag).replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&amp;", "&");
}

}  // namespace tavlo::markup

namespace tavlo {

QString GetEmo(const QString& name) { return "<sprite=\"coin\" name=\"" + name + "\">"; }

}  // namespace tavlo
