#pragma once

#include <QObject>

#include <memory>

#include "platform/base/owned.h"
#include "platform/wire/error.h"
#include "server/base/limits.h"
#include "server/base/worker.h"

namespace tavlo::server {

// The service's line to its worker. The queue is short, so that every request is answered in bounded time.
class SlowJobs {
public:
    explicit SlowJobs(Worker& worker) : worker(worker) {}

    // `work` must touch nothing of the service. `done` gets its result, unless the service has gone.
    template <typename Work, typename Done>
    void Run(Work work, Done done) {
        if (pending >= limits::pendingSlowJobs)
            return done(Error{ErrorCode::TooManyRequests, "The server is busy"}, {});
        ++pending;
        const auto result = std::make_shared<decltype(work())>();
        worker.Run([result, work] { *result = work(); }, Owned(&owner, [this, result, done] {
                       --pending;
                       done(Error(), *result);
                   }));
    }

private:
    Worker& worker;
    int pending = 0;
    QObject owner;
};

}  // namespace tavlo::server
