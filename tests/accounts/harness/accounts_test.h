/*
 * Gives tests one virtual clock, one back end and the members who join them.
 */
#pragma once

#include <deque>

#include "accounts/harness/member.h"
#include "server/contract/fixtures.h"

namespace tavlo {

// A Dominoes service, and members of it.
class AccountsTest : public testing::Test {
protected:
    Member& Join(MemberSetup setup = {}) {
        return members.emplace_back(backend, clock, Project::Dominoes, std::move(setup));
    }
    void Settle() { clock.Advance(Seconds(1)); }

    ErrorCode Write(Member& member, const ValueMap& fields) {
        const ErrorCode outcome = backend.Await([&](Done done) { member->writer.UpdateMyAccount(fields, done); });
        Settle();
        return outcome;
    }
    // The member's document, as the server has it.
    Value Stored(Member& member) {
        const auto get = [&](auto answer) { member.run->cloud.documents.Get(UserDocument(member.id()), answer); };
        return backend.Await<Document>(get).result.fields;
    }

    // Declared before the back end and the members, which refer to it, so it is built before them
    // and destroyed after them.
    VirtualClock clock;
    TestBackend backend{clock, Project::Dominoes};

private:
    // A deque, because Join hands out references and appending to a deque leaves them valid.
    std::deque<Member> members;
};

}  // namespace tavlo
