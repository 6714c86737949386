/*
 * Turns a user into the name, colour and avatar that a seat shows, taking the room and the viewer
 * from the screen context.
 */
#include "screens/table/tags/seat_look.h"

#include "core/texts/translations.h"
#include "rooms/room_controller.h"
#include "screens/table/screen_context.h"

namespace tavlo {
namespace {

QString ToneOf(const ScreenContext& context, const User& user) {
    // Robots are settled first, so the room is never searched for them and they cannot turn
    // inactive.
    if (user.isRobot) return "robot_color";
    if (!context.state.Offline() && !context.state.room->FindUser(user.id)) return "inactive_color";
    return user.id == context.rooms.seats.ViewerId() ? "my_tag_color" : "player_tag_color";
}

}  // namespace

SeatLook LookOf(const ScreenContext& context, const User& user) {
    const QString name = user.isRobot ? context.translations.GetText("robot") : GetFullHandle(user);
    return {.username = {name}, .tone = ToneOf(context, user), .occupied = true, .avatar = user.avatar};
}

}  // namespace tavlo
