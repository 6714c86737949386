#pragma once

#include <QString>

#include "platform/base/project.h"

class QQuickWindow;

namespace tavlo {

class AudioDevice;
class Clock;
class Device;
class Link;
class Microphone;
class Prefs;
class Random;
class Settings;

// All that a client takes from outside: the real things in the game, stand-ins in a journey. They outlive it.
struct Surroundings {
    ProjectSelector title;
    const Settings& settings;
    Clock& clock;
    Random& random;
    Prefs& prefs;
    Device& device;
    AudioDevice& speakers;
    Microphone& microphone;
    QQuickWindow& window;
    Link& link;
    // The address under which the back end has its "/resources/".
    QString pictureHost;
};

}  // namespace tavlo
