#pragma once

#include <QProcess>

#include "server/harness/backend.h"

namespace tavlo {

// A real tavlo-server on a free loopback port, reached through real sockets, on real time.
class ProcessBackend : public Backend {
public:
    explicit ProcessBackend(Clock& clock,
                            const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
    ~ProcessBackend() override;

    static QString Program();

    bool RunUntil(const std::function<bool()>& condition) override;
    // With SIGKILL.
    void Stop() override;
    // On the port that it had before.
    void Start() override;

    quint16 port() const { return boundPort; }
    QProcess& process() { return server; }
    QString PicturesDir() const { return pictures.path(); }

protected:
    std::unique_ptr<Link> Dial() override;

private:
    QTemporaryDir pictures;
    QProcess server;
    quint16 boundPort = 0;
};

}  // namespace tavlo
