#pragma once

#include "platform/engine/node.h"

namespace tavlo {

class AccountState;
class AudioManager;
class Banners;
class Clock;
class Device;
class LogicController;
class Prefs;
class Random;
class RoomController;
class SeatMap;
class Stage;
class TableHost;
class TableState;
class Translations;
class UserManager;

// What a game's table works with. All of it outlives the table.
struct TableContext {
    Clock& clock;
    Random& random;
    Prefs& prefs;
    Device& device;
    Stage& stage;
    const Translations& translations;
    Banners& banners;
    const AccountState& account;
    AudioManager& audio;
    RoomController& rooms;
    TableState& state;
    const SeatMap& seats;
    UserManager& users;

    // These belong to the scene.
    LogicController& logic;
    TableHost& host;
    // Two unnamed layers that fill the screen's canvas. The lowest takes "GRAPHICS"; the other lies
    // above the tags and the HUD but below the dialogs, and takes "Scores" and "End".
    Node tableLayer;
    Node sheetLayer;
};

}  // namespace tavlo
