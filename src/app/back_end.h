#pragma once

#include <QUrl>

#include <memory>

#include "platform/base/project.h"

namespace tavlo {

class Clock;
class Link;
class Settings;

namespace server {
class Service;
class Worker;
}  // namespace server

// The back end that the game plays on: a server somewhere, or without an address the same service in this process.
class BackEnd {
public:
    // The game's own service keeps its data in `folder`. Throws server::StartError when it cannot.
    BackEnd(const QUrl& address, Project title, const QString& folder, Clock& clock);
    ~BackEnd();

    Link& GetLink() const { return *link; }
    // The address under which "/resources/" lies.
    QString PictureHost(const Settings& settings) const;

private:
    QUrl address;
    std::unique_ptr<server::Worker> worker;
    std::unique_ptr<server::Service> service;
    std::unique_ptr<Link> link;
};

}  // namespace tavlo
