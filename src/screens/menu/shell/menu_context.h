#pragma once

#include "core/seat.h"

#include <QString>

namespace tavlo {

class AccountState;
class AudioManager;
class Banners;
class Clock;
class Device;
class LegacyRecordings;
class Options;
class Prefs;
class Random;
class RoomController;
class S;
class Scenes;
class Settings;
class Templates;
class Translations;
class UserManager;

// What the menu remembers from one visit to the next, for as long as the game runs.
struct MenuMemory {
    // The seat reservations of the next hosted table.
    PerSeat<QString> players;
};

// What the menu needs of the floors below it. All of it lasts for the whole run.
struct MenuContext {
    const S& s;
    const Settings& settings;
    Clock& clock;
    Random& random;
    Prefs& prefs;
    Device& device;
    Scenes& scenes;
    Templates& templates;
    const Translations& translations;
    Banners& banners;
    Options& options;
    AudioManager& audio;
    AccountState& account;
    RoomController& rooms;
    UserManager& users;
    MenuMemory& memory;
    // The old recordings on the device; none in a title that never saved any.
    const LegacyRecordings* recordings = nullptr;
};

}  // namespace tavlo
