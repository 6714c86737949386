#pragma once

namespace tavlo {

class AccountState;
class Auth;
class Banners;
class Clock;
class Device;
class Documents;
class Functions;
class GameRules;
class Messaging;
class Prefs;
class Realtime;
class ServerTime;

// What the account services need of the floors below. All of it lasts for the whole run.
struct AccountsContext {
    const GameRules& rules;
    AccountState& account;
    Auth& auth;
    Documents& documents;
    Realtime& realtime;
    Functions& functions;
    Messaging& messaging;
    const ServerTime& time;
    Device& device;
    Banners& banners;
    Prefs& prefs;
    Clock& clock;
};

}  // namespace tavlo
