#pragma once

namespace tavlo {

class AccountState;
class Banners;
class Clock;
class Device;
class Documents;
class GameRules;
class Prefs;
class Random;
class Realtime;

// What this floor needs of those below it. All of it lasts for the whole run.
struct RoomsContext {
    const GameRules& rules;
    AccountState& account;
    Realtime& realtime;
    Documents& documents;
    Device& device;
    Banners& banners;
    Prefs& prefs;
    Clock& clock;
    Random& random;
};

}  // namespace tavlo
