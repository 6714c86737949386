#pragma once

#include "platform/base/project.h"
#include "platform/cloud/analytics.h"
#include "platform/cloud/auth.h"
#include "platform/cloud/connection.h"
#include "platform/cloud/documents.h"
#include "platform/cloud/functions.h"
#include "platform/cloud/messaging.h"
#include "platform/cloud/own_document.h"
#include "platform/cloud/realtime.h"
#include "platform/cloud/remote_config.h"
#include "platform/cloud/subscriptions.h"
#include "platform/cloud/voice_link.h"

namespace tavlo {

// One player's view of the back end. It starts to connect at once. Hand a class the service that it needs, such as
// Realtime or Documents, rather than the whole.
class Cloud {
public:
    // The sign-in and the own document are kept under the profile's folder, apart for each back end; with no folder
    // they last for this run. The link must outlive the cloud.
    Cloud(Link& link, Clock& clock, Random& random, Project title, const QString& profileFolder);

    // Members are made in this order.
    Connection connection;
    Auth auth;

private:
    Subscriptions subscriptions;
    OwnDocument ownDocument;

public:
    Documents documents;
    Realtime realtime;
    Functions functions;
    Messaging messaging;
    RemoteConfig config;
    Analytics analytics;
    VoiceLink voice;
};

}  // namespace tavlo
