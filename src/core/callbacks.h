#pragma once

#include <QString>

#include <functional>
#include <vector>

// The results of asynchronous work come back through these.
namespace tavlo {

class Room;
struct User;

using VoidDelegate = std::function<void()>;
// Each operation says what its flag means: a room update passes true on failure, an account update on success.
using BoolDelegate = std::function<void(bool)>;
// Account operations pass "" on success, else the error; a join passes the room id, or "" on failure.
using StringDelegate = std::function<void(const QString&)>;
// Null when there is no such user.
using UserDelegate = std::function<void(const User*)>;
using ListDelegate = std::function<void(const std::vector<User>&)>;
using RoomsDelegate = std::function<void(const std::vector<Room>&)>;
// Whether a dialog accepts the entered text.
using EditDelegate = std::function<bool(const QString&)>;

}  // namespace tavlo
