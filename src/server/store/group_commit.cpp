#include "server/store/group_commit.h"

#include <ranges>

#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "server/store/store.h"

namespace tavlo::server {
namespace {

constexpr std::chrono::seconds retryDelay{1};

}  // namespace

Error GroupCommit::Try(const Task& check) {
    try {
        check();
        return {};
    } catch (const Refusal& refusal) {
        return refusal.error;
    } catch (const DecodeError& malformed) {
        return {ErrorCode::BadRequest, malformed.what()};
    } catch (const std::exception& failure) {
        return Abandon(failure.what());
    }
}

void GroupCommit::Run(const Task& change, Done done) {
    const Error error = Try(change);
    if (!open) return done(error);
    steps.push_back([error, done = std::move(done)](const Error& outcome) { done(outcome ? outcome : error); });
}

void GroupCommit::Insist(Task change) {
    Run(change, [this, change](const Error& error) {
        if (error.code == ErrorCode::Storage) clock.After(retryDelay, &owner, [this, change] { Insist(change); });
    });
}

Store& GroupCommit::Writing() {
    ++writings;
    Open();
    return store;
}

void GroupCommit::OnCommit(Task task) {
    Open();
    steps.push_back([task = std::move(task)](const Error& outcome) {
        if (!outcome) task();
    });
}

void GroupCommit::OnRollback(Task undo) {
    Open();
    undos.push_back(std::move(undo));
}

void GroupCommit::Flush() {
    try {
        store.Commit();
    } catch (const StoreError& failure) {
        Abandon(failure.what());
    }
    if (open) Conclude({});
    if (settled) settled();
}

void GroupCommit::Open() {
    if (!std::exchange(open, true)) clock.Post(&owner, [this] { Flush(); });
}

Error GroupCommit::Abandon(const char* why) {
    qCWarning(logTavlo) << "Storage failed:" << why;
    store.Rollback();
    for (const Task& undo : std::views::reverse(undos)) undo();
    const Error error{ErrorCode::Storage, "The server could not reach its storage"};
    Conclude(error);
    return error;
}

void GroupCommit::Conclude(const Error& outcome) {
    open = false;
    undos.clear();
    for (const Done& step : std::exchange(steps, {})) step(outcome);
}

}  // namespace tavlo::server
