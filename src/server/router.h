/*
 * Brings a request from a connection to the service that answers it, and turns away whatever comes
 * before the hello.
 */
#pragma once

#include "server/connections/completion.h"
#include "server/connections/connection.h"

namespace tavlo {
class Clock;
}

namespace tavlo::server {

class Accounts;
class Analytics;
class Configuration;
class DocumentRequests;
class GroupCommit;
class Listeners;
class PasswordReset;
class Pushes;
class Sessions;
class TreeRequests;
class VoiceRelay;
struct Title;

// Hands each request to whoever serves it, once the connection is fit to make it.
class Router {
public:
    // References only, so what they name must outlive the router.
    struct Services {
        const Title& title;
        GroupCommit& commits;
        Listeners& listeners;
        Sessions& sessions;
        Accounts& accounts;
        PasswordReset& passwordReset;
        DocumentRequests& documents;
        TreeRequests& tree;
        Configuration& configuration;
        Pushes& pushes;
        Analytics& analytics;
        VoiceRelay& voice;
        const Clock& clock;
    };

    explicit Router(const Services& services) : services(services) {}

    // `done` may be called before this returns, as it is when the connection has not yet said
    // hello.
    void Route(const ConnectionPtr& connection, const wire::Request& request, Completion done);

private:
    // Copies the references, so the struct given may be a temporary.
    Services services;
};

}  // namespace tavlo::server
