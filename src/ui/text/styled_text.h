#pragma once

#include <QString>

namespace tavlo {

// Turns our markup into Qt's styled text. Any other tag comes out as the characters that it is made of, so not even
// text that was never escaped can load a picture or a link.
QString ToStyledText(const QString& markup);

// Sprites are glyphs, so that they wrap, shrink and change direction with the words round them.
// An unknown name gives nothing.
QString SpriteAsStyledText(const QString& name);

}  // namespace tavlo
