#pragma once

#include "core/texts/text.h"

namespace tavlo {

struct ScreenContext;
struct User;

// How a seat presents whoever holds it, on its tag and on the end panel.
struct SeatLook {
    Q_GADGET
    Q_PROPERTY(tavlo::Text username MEMBER username)
    Q_PROPERTY(QString tone MEMBER tone)
    Q_PROPERTY(bool occupied MEMBER occupied)
    Q_PROPERTY(int avatar MEMBER avatar)

public:
    Text username;  // Markup.
    QString tone;   // The name of one of the theme's seat colours.
    bool occupied = false;
    int avatar = 0;

    bool operator==(const SeatLook&) const = default;
};

// There must be a room.
SeatLook LookOf(const ScreenContext& context, const User& user);

}  // namespace tavlo
