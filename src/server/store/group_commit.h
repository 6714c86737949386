#pragma once

#include <QObject>

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/wire/error.h"

namespace tavlo {
class Clock;
}

namespace tavlo::server {

class Store;

// Writes that arrive in one turn of the event loop share a commit. Each takes effect at once for the writes behind it,
// but nobody hears of it until the group is on disk; should that fail, the whole group is undone.
class GroupCommit {
public:
    using Task = std::function<void()>;
    using Done = std::function<void(const Error&)>;

    GroupCommit(Clock& clock, Store& store) : clock(clock), store(store) {}

    // Runs `change`, which either throws a Refusal before it writes anything or goes through. `done` hears the outcome
    // once that is certain, after what the change left for OnCommit: at once when no group is open.
    void Run(const Task& change, Done done);
    // For a check that writes nothing, and whose outcome need not wait.
    Error Try(const Task& check);
    // For the server's own changes, which nobody else would repeat: tries again until the store takes it.
    void Insist(Task change);

    // For use inside a change. Each joins the open group, or opens one.
    Store& Writing();
    void OnCommit(Task task);
    void OnRollback(Task undo);

    // While a group is open, the state is not fit to be shown.
    bool IsOpen() const { return open; }
    // How often a change has asked for the store to write into, ever: whoever sees it unchanged has written nothing.
    std::uint64_t Writings() const { return writings; }
    // Called after each group, whatever became of it.
    void OnSettled(Task task) { settled = std::move(task); }
    // Commits now rather than at the end of the turn.
    void Flush();

private:
    void Open();
    Error Abandon(const char* why);
    void Conclude(const Error& outcome);

    Clock& clock;
    Store& store;
    bool open = false;
    std::uint64_t writings = 0;
    std::vector<Done> steps;
    std::vector<Task> undos;
    Task settled;
    QObject owner;
};

}  // namespace tavlo::server
