#include "server/store/group_commit.h"

#include <ranges>
#include <string>

#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "server/store/store.h"

namespace tavlo::server {
namespace {

constexpr std::chrono::seconds retryDelay{1};

Error StorageFailed() { return {ErrorCode::Storage, "The server could not reach its storage"}; }

void Undo(std::vector<GroupCommit::Task>& undos) {
    for (const GroupCommit::Task& undo : std::views::reverse(undos)) undo();
    undos.clear();
}

}  // namespace

Error GroupCommit::Try(const Task& check) {
    if (outcomeUnknown) return StorageFailed();
    scopes.emplace_back();
    Error error;
    try {
        check();
    } catch (const Refusal& refusal) {
        error = refusal.error;
    } catch (const DecodeError& malformed) {
        error = {ErrorCode::BadRequest, malformed.what()};
    } catch (const StoreError& failure) {
        qCWarning(logTavlo) << "Storage failed:" << failure.what();
        error = StorageFailed();
    } catch (const std::exception& failure) {
        qCWarning(logTavlo) << "A change failed:" << failure.what();
        error = StorageFailed();
    } catch (...) {
        // Such as a request that is put off, to be tried again from the start: what it did so far is given up.
        Close(StorageFailed());
        throw;
    }
    return Close(std::move(error));
}

void GroupCommit::Run(const Task& change, Done done) {
    // Nobody hears anything more, neither of what the disk may hold nor of what it may not.
    if (outcomeUnknown) return;
    const Error error = Try(change);
    if (!open) return done(error);
    Innermost().steps.push_back(
        [error, done = std::move(done)](const Error& outcome) { done(outcome ? outcome : error); });
}

void GroupCommit::Insist(Task change) {
    Run(change, [this, change](const Error& error) {
        if (error.code == ErrorCode::Storage) clock.After(retryDelay, &owner, [this, change] { Insist(change); });
    });
}

Store& GroupCommit::Writing() {
    if (broken || outcomeUnknown) throw StoreError("The group's writes are lost");
    ++writings;
    Open();
    // Those around the innermost change that have not written yet take theirs here too, where theirs begin.
    for (Scope& scope : scopes) {
        if (!scope.marked) {
            store.Savepoint();
            scope.marked = true;
        }
    }
    return store;
}

void GroupCommit::OnCommit(Task task) {
    Open();
    Innermost().steps.push_back([task = std::move(task)](const Error& outcome) {
        if (!outcome) task();
    });
}

void GroupCommit::OnRollback(Task undo) {
    Open();
    Innermost().undos.push_back(std::move(undo));
}

void GroupCommit::OnGroupEnd(Task task) {
    Open();
    group.steps.push_back([task = std::move(task)](const Error&) { task(); });
}

void GroupCommit::Flush() {
    if (outcomeUnknown) return;
    try {
        store.Commit();
    } catch (const DiskRefused& failure) {
        Abandon(failure.what());
    } catch (const StoreError& failure) {
        // The log may hold the group whole, and a restart would serve it; or it may not.
        return Lose(failure.what());
    }
    if (open) Conclude({});
    if (settled) settled();
}

Error GroupCommit::Close(Error error) {
    Scope scope = std::move(scopes.back());
    scopes.pop_back();
    if (broken) error = *broken;
    if (!error && scope.marked) {
        try {
            store.ReleaseSavepoint();
        } catch (const StoreError& failure) {
            qCWarning(logTavlo) << "A change could not be kept:" << failure.what();
            error = StorageFailed();
        }
    }
    Scope& outer = Innermost();
    if (!error) {
        std::ranges::move(scope.steps, std::back_inserter(outer.steps));
        std::ranges::move(scope.undos, std::back_inserter(outer.undos));
        return error;
    }

    // Whoever waits on what the change left for the commit hears why it came to nothing.
    if (!scope.steps.empty()) {
        outer.steps.push_back([steps = std::move(scope.steps), error](const Error& outcome) {
            for (const Done& step : steps) step(outcome ? outcome : error);
        });
    }
    std::optional<std::string> lost;
    if (scope.marked && !broken) {
        try {
            store.RollbackToSavepoint();
        } catch (const StoreError& failure) {
            lost = failure.what();
        }
    }
    Undo(scope.undos);
    if (lost) error = Abandon(lost->c_str());
    if (broken && scopes.empty()) Conclude(*std::exchange(broken, std::nullopt));
    return error;
}

void GroupCommit::Open() {
    if (!std::exchange(open, true)) clock.Post(&owner, [this] { Flush(); });
}

Error GroupCommit::Abandon(const char* why) {
    qCWarning(logTavlo) << "Storage failed:" << why;
    store.Rollback();
    for (Scope& scope : std::views::reverse(scopes)) {
        Undo(scope.undos);
        scope.marked = false;
    }
    Undo(group.undos);
    const Error error = StorageFailed();
    // The changes still running fail with the group, which is concluded as the outermost of them ends.
    if (scopes.empty()) {
        Conclude(error);
    } else {
        broken = error;
    }
    return error;
}

// Whoever is told of it says so, once.
void GroupCommit::Lose(const char* why) {
    store.Rollback();
    outcomeUnknown = true;
    open = false;
    group = {};
    if (lost) lost(why);
}

void GroupCommit::Conclude(const Error& outcome) {
    open = false;
    group.undos.clear();
    for (const Done& step : std::exchange(group.steps, {})) step(outcome);
}

}  // namespace tavlo::server
