#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace tavlo::art {

// One independent piece of work. It throws when a file cannot be written.
using Job = std::function<void()>;
using Jobs = std::vector<Job>;

struct Folders {
    QString builtIn;  // compiled into the game
    QString served;   // downloaded from the server
    QString icons;    // the launchers', installed beside the game
};

// `folder/name`, with its parent folders made.
QString OutputPath(const QString& folder, const QString& name);

Jobs EffectJobs(const Folders& folders);
Jobs MusicJobs(const Folders& folders);
Jobs ThemeJobs(const Folders& folders);
Jobs TableJobs(const Folders& folders);

// Cards, tiles, emblems and trophies. They use fonts, so they are drawn on the main thread.
void DrawPieces(const Folders& folders);

}  // namespace tavlo::art
