#pragma once

#include "platform/engine/services.h"

#include <QObject>
#include <QString>

#include <map>
#include <memory>

namespace tavlo {

class AudioDevice;
class Prefs;
class ProjectSelector;
class Random;

// Plays one client's sound effects and music by name, at the volumes of the preferences "sound" and "music".
// "Music" stands for the title's own music, and a name that is no sound's does nothing.
class AudioManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    AudioManager(AudioDevice& device, const Prefs& prefs, Random& random, const ProjectSelector& project);
    ~AudioManager() override;
    static AudioManager* create(QQmlEngine* engine, QJSEngine*) { return Provided<AudioManager>(engine); }

    // Plays from the start. A random pitch stays with the sound until the next one is drawn.
    Q_INVOKABLE void PlaySound(const QString& soundName, bool storeMusicName = false, bool randomPitch = false);
    // Multiplies the sound's present volume; 0 silences it without stopping it.
    void PauseSound(const QString& soundName, float newVolume);
    // Gives a playing sound its full volume back, and starts any other at the volume it has.
    void ResumeSound(const QString& soundName);
    // While recording, the stored music is silent and nothing starts.
    void SetRecording(bool rec);
    // The music and the recording state belong to a scene and end with it. Effects ring out.
    void EndScene();

signals:
    // Also on a silent device. "Music" comes under the title's name for it, as in "whistMusic".
    void SoundStarted(const QString& name);

private:
    struct Sound;

    QString Resolve(const QString& soundName) const;
    Sound* Find(const QString& soundName) const;
    void RestoreVolume(Sound& sound) const;
    void Start(Sound& sound);

    const Prefs& prefs;
    Random& random;
    QString titleMusic;
    std::map<QString, std::unique_ptr<Sound>> sounds;
    QString musicName;
    bool isRecording = false;
};

}  // namespace tavlo
