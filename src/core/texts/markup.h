#pragma once

#include <QString>

// Markup is text that may hold <b>, <i>, <color=#RRGGBB> and the sprite tag. Banners, dialogs and markup labels read
// it. Whatever a player typed passes through Escape on its way in.
namespace tavlo::markup {

QString Escape(const QString& plain);

// These take markup, so they nest: Bold(Escape(handle)).
QString Bold(const QString& markup);
QString Italic(const QString& markup);
QString Colored(const QString& markup, const QString& color);

// The words without tags and sprites, for the clipboard or a push message.
QString ToPlain(const QString& markup);

}  // namespace tavlo::markup

namespace tavlo {

// The tag of an inline sprite: "coin", "star", "trophy", "crown", "omega" or "verified".
QString GetEmo(const QString& name);

}  // namespace tavlo
