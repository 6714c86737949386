#pragma once

#include <QColor>
#include <QSize>

class QPainter;

namespace tavlo::art {

enum class CardStyle { Classic, Drawn };

inline constexpr QSize cardSize(200, 280);
inline constexpr int suitCount = 4;
inline constexpr int ranksPerSuit = 13;
inline constexpr int jack = 10;
inline constexpr int queen = 11;
inline constexpr int king = 12;
inline constexpr int meldJoker = 100;  // plus the id of the card that it stands for
inline constexpr int freeJoker = 200;

QColor SuitInk(int suit);
void DrawCard(QPainter& p, int id, CardStyle style);
void DrawCardBack(QPainter& p);

}  // namespace tavlo::art
