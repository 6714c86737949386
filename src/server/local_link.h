#pragma once

#include <memory>

#include "platform/wire/link.h"

namespace tavlo {
class Clock;
}

namespace tavlo::server {

class Service;

// The way to a service in the same process, which must outlive the link. Frames cross through the clock's event loop.
class LocalLink : public Link {
public:
    LocalLink(Service& service, Clock& clock);
    ~LocalLink() override;

    QString Address() const override { return "local"; }
    void Open() override;
    void Send(const QByteArray& frame) override;
    void Close() override;

private:
    class Call;

    Service& service;
    Clock& clock;
    std::unique_ptr<Call> call;
};

}  // namespace tavlo::server
