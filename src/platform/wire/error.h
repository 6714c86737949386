#pragma once

#include <QString>

#include <exception>
#include <utility>

namespace tavlo {

// Why a request failed. The numbers travel, so they never change.
enum class ErrorCode {
    None = 0,
    BadRequest = 1,
    Denied = 2,
    Conflict = 3,
    Offline = 4,  // made by the client: the link was down, or the answer did not come in time
    NotFound = 5,
    NotSignedIn = 6,
    ListFull = 7,   // the other player's list of requests or conversations has no room
    LockedOut = 8,  // only for a presence write of a disabled or deleted account
    TooManyRequests = 9,
    Storage = 10,  // the server could not commit
    WrongTitle = 11,
    WrongVersion = 12,

    MissingEmail = 20,
    InvalidEmail = 21,
    MissingPassword = 22,
    WeakPassword = 23,
    WrongPassword = 24,
    EmailInUse = 25,
    AlreadyLinked = 26,
    UserNotFound = 27,
    UserDisabled = 28,
    InvalidToken = 29,
};

// True when something went wrong, like std::error_code.
struct Error {
    ErrorCode code = ErrorCode::None;
    QString message = {};
    // For a sign-in refused with TooManyRequests: the whole seconds until the account may try again; 0 where none is
    // known. It travels as the reply's value.
    int wait = 0;

    explicit operator bool() const { return code != ErrorCode::None; }
};

// Thrown by the wire's checks and by whoever serves a request; it becomes the request's answer.
struct Refusal : std::exception {
    Refusal(ErrorCode code, QString message) : error{code, std::move(message)} {}
    explicit Refusal(Error error) : error(std::move(error)) {}
    const char* what() const noexcept override { return "request refused"; }

    Error error;
};

}  // namespace tavlo
