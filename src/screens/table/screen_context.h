#pragma once

namespace tavlo {

class AccountState;
class AudioManager;
class Banners;
class Clock;
class Device;
class Dialogs;
class Options;
class Prefs;
class Random;
class RoomController;
class Scenes;
class Stage;
class TableNavigation;
class TableState;
class Translations;
class UserManager;
class VoiceService;
struct Game;

// What the table screen needs of the floors below it. All of it lasts for the whole run.
struct ScreenServices {
    const Game& game;
    Clock& clock;
    Random& random;
    Prefs& prefs;
    Device& device;
    Stage& stage;
    Scenes& scenes;
    const Translations& translations;
    Banners& banners;
    Options& options;
    const AccountState& account;
    AudioManager& audio;
    RoomController& rooms;
    TableState& state;
    UserManager& users;
    VoiceService& voice;
};

// What each of its panels is handed.
struct ScreenContext : ScreenServices {
    TableNavigation& navigation;
    Dialogs& dialogs;
};

}  // namespace tavlo
