/*
 * Loads a fixed set of sounds at construction and plays them by name. Each lookup goes through
 * Find, which first turns the alias "Music" into the title's own track. Volumes are worked out
 * from the mix and the preferences when a sound is played or restored, not when a preference
 * changes. The remembered music name and the recording flag last for one scene, until EndScene
 * resets them.
 */
#include "ui/audio/audio_manager.h"

#include "platform/base/prefs.h"
#include "platform/base/project.h"
#include "platform/base/random.h"
#include "platform/engine/audio/audio_clip.h"
#include "platform/engine/audio/audio_source.h"

namespace tavlo {
namespace {

// Both the alias for the title's track and the mark of a music sound. The match is case-sensitive
// and looks anywhere in the name, so an effect with "Music" in its name would follow the music
// preference.
constexpr QLatin1String music("Music");
constexpr double pitchSpread = 0.15;
constexpr float percent = 100;

struct Level {
    const char* name;
    float volume;
};

// Every effect is stored at the same peak, so this table is the mix.
constexpr Level mix[] = {
    {"Click", 0.45F},     {"Back", 0.45F},        {"Pop", 0.6F},           {"Points", 0.3F},
    {"Buy", 0.7F},        {"Win", 0.9F},          {"Lose", 0.8F},          {"Spin", 0.6F},
    {"Promotion", 0.9F},  {"Achiv", 0.7F},        {"Voice", 0.6F},         {"Fifty", 1.F},
    {"Draw", 0.5F},       {"DrawStrong", 0.9F},   {"Discard", 0.7F},       {"DiscardStrong", 1.F},
    {"Meld", 0.8F},       {"DrawDominoes", 0.5F}, {"PlaceDominoes", 0.9F}, {"zamrokMusic", 0.7F},
    {"whistMusic", 0.7F}, {"heartsMusic", 0.7F},  {"dominoesMusic", 0.7F},
};

}  // namespace

struct AudioManager::Sound {
    Sound(AudioDevice& device, const Level& level)
        : name(level.name),
          volume(level.volume),
          clip(device, ":/art/sounds/" + name + ".ogg"),
          source(device, clip, IsMusic()) {}

    bool IsMusic() const { return name.contains(music); }

    // The order of these members matters: the clip's path and the source's music flag are built
    // from `name`, and the source is built on `clip`.
    QString name;
    float volume;
    AudioClip clip;
    AudioSource source;
};

AudioManager::AudioManager(AudioDevice& device, const Prefs& prefs, Random& random, const ProjectSelector& project)
    : prefs(prefs), random(random), titleMusic(project.projectName().toLower() + music) {
    for (const Level& level : mix) {
        auto sound = std::make_unique<Sound>(device, level);
        RestoreVolume(*sound);
        sounds.emplace(level.name, std::move(sound));
    }
}

// Defined here because destroying the map needs the complete Sound, which the header only
// declares.
AudioManager::~AudioManager() = default;

void AudioManager::PlaySound(const QString& soundName, bool storeMusicName, bool randomPitch) {
    // Stored before the recording check, so music asked for during a recording starts when the
    // recording ends.
    if (storeMusicName) musicName = Resolve(soundName);
    Sound* sound = Find(soundName);
    if (isRecording || !sound) return;
    RestoreVolume(*sound);
    if (randomPitch) sound->source.SetPitch(static_cast<float>(random.Between(1 - pitchSpread, 1 + pitchSpread)));
    Start(*sound);
}

void AudioManager::PauseSound(const QString& soundName, float newVolume) {
    // Repeated calls add up: two with 0.5 leave a quarter of the volume.
    if (Sound* sound = Find(soundName)) sound->source.SetVolume(sound->source.Volume() * newVolume);
}

void AudioManager::ResumeSound(const QString& soundName) {
    Sound* sound = Find(soundName);
    if (!sound) return;
    if (sound->source.IsPlaying())
        RestoreVolume(*sound);
    else
        Start(*sound);
}

void AudioManager::SetRecording(bool rec) {
    isRecording = rec;
    if (rec)
        PauseSound(musicName, 0);
    else
        ResumeSound(musicName);
}

void AudioManager::EndScene() {
    musicName.clear();
    isRecording = false;
    for (const auto& [name, sound] : sounds) {
        if (!sound->IsMusic()) continue;
        sound->source.Stop();
        // A recording may have left the music at 0, and ResumeSound starts a stopped sound without
        // resetting its volume.
        RestoreVolume(*sound);
    }
}

QString AudioManager::Resolve(const QString& soundName) const { return soundName == music ? titleMusic : soundName; }

AudioManager::Sound* AudioManager::Find(const QString& soundName) const {
    const auto found = sounds.find(Resolve(soundName));
    return found == sounds.end() ? nullptr : found->second.get();
}

void AudioManager::RestoreVolume(Sound& sound) const {
    const int preference = prefs.GetInt(sound.IsMusic() ? "music" : "sound");
    // The preference is a percentage: 50 with a mix level of 0.7 gives 0.35.
    sound.source.SetVolume(sound.volume * static_cast<float>(preference) / percent);
}

void AudioManager::Start(Sound& sound) {
    sound.source.Play();
    emit SoundStarted(sound.name);
}

}  // namespace tavlo
