#pragma once

#include <QObject>
#include <QThreadPool>

#include <functional>

namespace tavlo {
class Clock;
}

namespace tavlo::server {

// Takes slow work, such as hashing a password or handing over mail, off the event loop.
class Worker {
public:
    using Task = std::function<void()>;

    virtual ~Worker() = default;

    // Runs `work` on any thread and then `done` from the service's event loop. Both are safe to run, or to drop,
    // after the service has gone.
    virtual void Run(Task work, Task done) = 0;
};

// Works on the clock's own thread, so that tests repeat exactly.
class InlineWorker : public Worker {
public:
    explicit InlineWorker(Clock& clock) : clock(clock) {}

    void Run(Task work, Task done) override;

private:
    Clock& clock;
    QObject owner;
};

// Works on a few threads, for a service on Qt's event loop.
class ThreadWorker : public Worker {
public:
    ThreadWorker();

    void Run(Task work, Task done) override;

private:
    QObject home;
    QThreadPool pool;
};

}  // namespace tavlo::server
