#pragma once

#include <functional>
#include <vector>

#include "server/service/rig.h"

namespace tavlo::server {

// The players of a hostile case: "victim" is the one written about, "hostile" tries what he has no right to,
// "third" is somebody else at the table, and "entitled" is whoever the right does belong to, where that is another.
struct Hostile : Rig {
    explicit Hostile(Project title = Project::Zamrok) : Rig(title) {}

    RawClient& victim = Player();
    RawClient& hostile = Player();
    RawClient& third = Player();
    RawClient& entitled = Player();
};

// A hole that a hostile player has tried. Both plays start from the state that "arrange" leaves. The hostile play may
// be refused or accepted, but must leave "stored" as it was; the entitled play must work, and change it.
struct Hole {
    const char* name;
    std::function<void(Hostile&)> arrange;
    std::function<Value(Hostile&)> stored;
    std::function<void(Hostile&)> hostile;
    std::function<void(Hostile&)> entitled;
    Project title = Project::Zamrok;
};

// The holes of each area of rights.
std::vector<Hole> SeatHoles();
std::vector<Hole> UserHoles();
std::vector<Hole> FigureHoles();
std::vector<Hole> RoomHoles();
// Of what strangers may write into a player's lists, his name and pushes, and handles that look like his.
std::vector<Hole> StrangerHoles();
std::vector<Hole> MoveHoles();

}  // namespace tavlo::server
