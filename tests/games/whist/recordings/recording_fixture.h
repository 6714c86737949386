#pragma once

#include "core/recordings/stream_writer.h"

// Recordings as old Whist releases wrote them.
namespace tavlo::test {

inline const QString me = QStringLiteral("me_player_id");

// Recorded seat k holds the cards k, k + 4, k + 8 and so on: a deal that Whist accepts.
inline std::vector<qint32> Deck() {
    std::vector<qint32> deck;
    for (int seat = 0; seat < 4; ++seat) {
        for (int i = 0; i < 13; ++i) deck.push_back(seat + 4 * i);
    }
    return deck;
}
inline ObjPtr Numbers() { return Command(QStringLiteral("numbers"), {Ints(Deck())}); }
// The same, but the first seat is dealt its first card again in place of its second.
inline ObjPtr TwiceDealt() {
    std::vector<qint32> deck = Deck();
    deck[1] = deck[0];
    return Command(QStringLiteral("numbers"), {Ints(deck)});
}
inline ObjPtr Call(int seat, int call) { return Command(QStringLiteral("name"), {Int(seat), Int(call)}); }
inline ObjPtr PlayCard(int seat, int card) { return Command(QStringLiteral("play"), {Int(seat), Int(card)}); }

// The recorder sits third.
inline ObjPtr Players() {
    return Command(QStringLiteral("players"), {Str("Ann"), Str("Bo"), Str("Cy"), Str("Di"), Int(1), Int(2), Int(3),
                                               Int(4), Str("ann"), Str("CPU"), Str(me), Str("di")});
}

// Two hands that everybody passes, then a third that has only been dealt.
inline ObjPtr GoodRecording() {
    return Recording({Numbers(), Call(0, 0), Call(1, 0), Command(QStringLiteral("score"), {Int(0), Int(0), Int(0)}),
                      Call(2, 0), Call(3, 0), Numbers(), Call(1, 0), Call(2, 0), Call(3, 0), Call(0, 0),
                      Command(QStringLiteral("destroy")), Numbers()},
                     {{0, Players()}}, me);
}

// The stream with its first deal's count of numbers, which follows its record kind, id and length, made huge.
inline QByteArray Oversized(QByteArray stream) {
    const qsizetype deal = stream.indexOf(QByteArrayLiteral("\x0f"), stream.indexOf("numbers"));
    if (deal > 0) stream[deal + 8] = '\x7f';
    return stream;
}

}  // namespace tavlo::test
