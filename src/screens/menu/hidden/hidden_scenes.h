#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "platform/engine/node.h"
#include "platform/engine/scenes.h"

namespace tavlo {

class AccountState;
class AccountWriter;
class AudioManager;
class Banners;
class Templates;

// What the two hidden scenes need.
struct HiddenScenesContext {
    Scenes& scenes;
    Templates& templates;
    AudioManager& audio;
    AccountState& account;
    AccountWriter& writer;
    Banners& banners;
};

// The scene "Quenvara Domain", which ten taps on the menu's emblem open. It unlocks nothing.
class QuenvaraDomain : public QObject, public Scene {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its scene makes it")

public:
    QuenvaraDomain(const HiddenScenesContext& context, const Node& root);

    Q_INVOKABLE void BackToMainMenu();

private:
    const HiddenScenesContext context;
};

// The scene "Secret", which the passcode opens: it unlocks a rare avatar once, and plays the title's music.
class SecretController : public QObject, public Scene {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its scene makes it")

public:
    SecretController(const HiddenScenesContext& context, const Node& root);

    void Start() override;
    Q_INVOKABLE void BackToMainMenu();

private:
    const HiddenScenesContext context;
};

// Both scenes come back to "MainMenu".
void RegisterHiddenScenes(const HiddenScenesContext& context);

}  // namespace tavlo
