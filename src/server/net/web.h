#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <functional>

namespace tavlo::server {

class Service;

struct WebRequest {
    QByteArray method;
    QByteArray target;
    QByteArray body;
};

struct WebResponse {
    int status;
    const char* contentType;
    QByteArray body;
    bool cacheable = false;
};

// What the port serves by plain HTTP: the pictures and the password-reset page.
class Web {
public:
    using Answer = std::function<void(WebResponse)>;

    Web(Service& service, QString picturesDir) : service(service), picturesDir(std::move(picturesDir)) {}

    void Serve(const WebRequest& request, const Answer& answer);

private:
    WebResponse Picture(const QString& path);

    Service& service;
    QString picturesDir;
    // All downloads of a picture share one copy of it.
    QHash<QString, QByteArray> pictures;
};

}  // namespace tavlo::server
