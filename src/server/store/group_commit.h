#pragma once

#include <QObject>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/wire/error.h"

namespace tavlo {
class Clock;
}

namespace tavlo::server {

class Store;

// Writes that arrive in one turn of the event loop share a commit. Each takes effect at once for the writes behind it,
// but nobody hears of it until the group is on disk; should that fail, the whole group is undone.
//
// Each change is whole or nothing within its group: it writes behind a savepoint of its own, and whatever it registers
// through Writing, OnCommit and OnRollback, itself or through whatever it calls, belongs to it. A change that refuses
// or fails at any step has its writes rolled back to its savepoint, its undos run in reverse and its OnCommit steps
// dropped, while the other changes of the group stay and commit. A change that is put off, to be served again from the
// start once what it reads is loaded, is given up in the same way. So state that a change alters in memory, such as a
// connection's sign-in or armed writes, is sound only where it registers its undo, or defers the alteration to the
// commit.
class GroupCommit {
public:
    using Task = std::function<void()>;
    using Done = std::function<void(const Error&)>;

    GroupCommit(Clock& clock, Store& store) : clock(clock), store(store) {}

    // Runs `change` whole or not at all. `done` hears the outcome once that is certain, after what the change left for
    // OnCommit: at once when no group is open.
    void Run(const Task& change, Done done);
    // The same, for a check or a change whose outcome need not wait.
    Error Try(const Task& check);
    // For the server's own changes, which nobody else would repeat: tries again until the store takes it.
    void Insist(Task change);

    // For use inside a change. Each joins the open group, or opens one, and belongs to the change that calls it.
    Store& Writing();
    void OnCommit(Task task);
    void OnRollback(Task undo);
    // Runs once the open group has settled, committed or undone, whichever change asked for it.
    void OnGroupEnd(Task task);

    // While a group is open, the state is not fit to be shown.
    bool IsOpen() const { return open; }
    // How often a change has asked for the store to write into, ever: whoever sees it unchanged has written nothing.
    std::uint64_t Writings() const { return writings; }
    // Called after each group that was committed or undone.
    void OnSettled(Task task) { settled = std::move(task); }
    // Called, once, where the store cannot say whether a group is on disk, as when its commit or its sync fails: a
    // restart may serve the group or may not. From then on nothing is stored, undone or answered, so that nobody hears
    // what the disk may contradict, and whatever is in memory is fit only to be thrown away.
    void OnLost(std::function<void(const char* why)> task) { lost = std::move(task); }
    // Commits now rather than at the end of the turn.
    void Flush();

private:
    // What one change, or the group outside any, has registered.
    struct Scope {
        bool marked = false;  // whether the store holds a savepoint for it
        std::vector<Done> steps;
        std::vector<Task> undos;
    };

    Scope& Innermost() { return scopes.empty() ? group : scopes.back(); }
    // Ends the innermost change, which kept its work where `error` is none and gives it up otherwise; gives the
    // outcome.
    Error Close(Error error);
    void Open();
    Error Abandon(const char* why);
    void Lose(const char* why);
    void Conclude(const Error& outcome);

    Clock& clock;
    Store& store;
    bool open = false;
    std::uint64_t writings = 0;
    Scope group;
    std::vector<Scope> scopes;
    // Set while changes are still running whose group the store has lost; they fail with it.
    std::optional<Error> broken;
    Task settled;
    bool outcomeUnknown = false;
    std::function<void(const char*)> lost;
    QObject owner;
};

}  // namespace tavlo::server
