#pragma once

#include <QtGlobal>

#include <chrono>
#include <cstddef>
#include <cstdint>

#include "core/constants.h"

// What one client may cost the server.
namespace tavlo::server::limits {

// Requests are paid for from an allowance that refills. It is deep enough for a player with the most friends to attach
// two listeners for each as the game starts, 2 units, one of whose rights look at the friend's document: at most 2 more
// while it stays below 6 KiB, 20,000 for 5,000 friends. Whatever a request has the server go through is paid for
// before it is loaded, so that one unit buys at most some 40 us of the server's work, most of it off the event loop,
// and a connection that spends the whole allowance a few hundredths of its time.
inline constexpr int allowance = 20'000;
inline constexpr int allowancePerSecond = 2'000;
inline constexpr int readCost = 1;
inline constexpr int requestCost = 10;
inline constexpr int queryCost = 100;
inline constexpr int signInCost = 1'000;
// Of a message, and of what a write stores.
inline constexpr int bytesPerCost = 512;
// Of what a request has the server load, look at or send back: paid for before it is loaded, by its StoredSize, which
// the store keeps beside each document. Loading takes up to some 9 ns for each of those bytes, for small values, and
// about 1 ns for text. Reading is cheaper than storing.
inline constexpr int readBytesPerCost = 2'048;
// What one request may have the server go through at most, counted as above, each document or node once: two
// documents at their bound, which the game's largest requests name (an acceptance of a friend request names the
// writer's and the other's). Beyond it a request is refused before anything is loaded, so that none holds the server
// for more than some milliseconds, whatever its allowance.
inline constexpr std::int64_t bytesPerRequest = 8 << 20;
// Of the documents that a request goes through, what may be loaded on the event loop, counted as above: some hundreds
// of microseconds of decoding. The rest is loaded on a worker while the request waits, so that no request holds up the
// others for longer.
inline constexpr std::int64_t bytesLoadedInLine = 128 << 10;
// A frame may hold a value in each byte, and a larger one than this is decoded on a worker while the connection waits.
inline constexpr qsizetype frameBytesInLine = 16 << 10;

// A query is dearer to keep up than a single value, and counts as many.
inline constexpr int listeners = 24'000;
inline constexpr int listenersPerQuery = 1'000;
inline constexpr std::size_t onDisconnectWrites = 8;
inline constexpr std::chrono::seconds silence{9};

// A batch is judged while everybody else waits, and each write takes some 10 us, even into a document that is not
// there. The game's own batches hold a few writes; only its first start-up on an account names each player whom the
// account blocks, and a new account blocks nobody.
inline constexpr std::size_t writesPerBatch = 500;
inline constexpr int writesPerDocument = 8;
inline constexpr std::size_t preconditions = 32;
// Each item of an array union or removal is compared with the whole stored list.
inline constexpr std::size_t transformItemsPerWrite = 512;
inline constexpr std::size_t nodesPerWrite = 16;
inline constexpr std::size_t documentBytes = 4 << 20;
inline constexpr std::size_t nodeBytes = 256 << 10;
inline constexpr std::size_t noticeBytes = 16 << 10;
inline constexpr int documentsPerQuery = 200;
inline constexpr int nodesPerQuery = lobby_limit;

inline constexpr qsizetype shortestPassword = 6;
inline constexpr qsizetype longestEmail = 254;
inline constexpr int pendingSlowJobs = 64;
inline constexpr int resetMails = 3;
inline constexpr std::chrono::minutes triesWindow{15};

}  // namespace tavlo::server::limits
