/*
 * Runs work either at once or on a small pool, and in both cases queues `done`, so that it does
 * not run inside Run.
 */
#include "server/base/worker.h"

#include "platform/base/clock.h"

namespace tavlo::server {
namespace {

// Each running hash holds 64 MB.
constexpr int workerThreads = 2;

}  // namespace

void InlineWorker::Run(Task work, Task done) {
    work();
    clock.Post(&owner, std::move(done));
}

ThreadWorker::ThreadWorker() { pool.setMaxThreadCount(workerThreads); }

void ThreadWorker::Run(Task work, Task done) {
    pool.start([this, work = std::move(work), done = std::move(done)] {
        work();
        // The pool, destroyed before `home`, waits for its running tasks.
        QMetaObject::invokeMethod(&home, done, Qt::QueuedConnection);
    });
}

}  // namespace tavlo::server
