#pragma once

#include <QColor>
#include <QObject>
#include <QQmlEngine>
#include <QUrl>

namespace tavlo {

// Finds the built-in pictures by the numbers that accounts and catalogues store. Those numbers also come from
// other players, so one that has no picture gives the default.
class Art : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static constexpr int avatarCount = 89;
    static constexpr int emojiCount = 24;
    static constexpr int defaultTheme = 27;
    static constexpr int defaultTable = 9;

    // The number itself when it has a picture, else the fallback. Ask the server for the result only.
    Q_INVOKABLE static int KnownTheme(int number, int fallback = defaultTheme);
    Q_INVOKABLE static int KnownTable(int number, int fallback = defaultTable);

    // Small pictures, but for the flames and the skies, which are never downloaded.
    Q_INVOKABLE static QUrl ThemePicture(int number);
    Q_INVOKABLE static QUrl TablePicture(int number);
    // The same picture, decoded once and kept for the run: for those that are shown again each time the menu is.
    Q_INVOKABLE static QUrl Kept(const QUrl& picture);

    Q_INVOKABLE static QString AvatarGlyph(int number);
    Q_INVOKABLE static QColor AvatarColor(int number);
    // The coloured avatars, which wear a brass ring.
    Q_INVOKABLE static bool IsOrnateAvatar(int number);
    Q_INVOKABLE static QString EmojiGlyph(int number);
    // The emoji of a market row, whose picture numbers count them from 100; -1 for a number that is none.
    Q_INVOKABLE static int MartEmoji(int icon);
};

}  // namespace tavlo
