#pragma once

#include <QtGlobal>

#include <atomic>
#include <memory>
#include <thread>

namespace tavlo::tools {

// One connection that costs the server all that it may, beside the tables: batches that name as many large documents
// as one request may go through and end with a refused write, reads of a large document, and batches of as many
// writes as one may hold into documents that are not there. Each is sent as soon as the one before it is answered and
// the allowance can pay for it. It runs on a thread of its own, with sockets of its own.
class Flood {
public:
    // Makes the large documents, each on a connection of its own.
    explicit Flood(quint16 port);
    ~Flood();

    // The time that the server takes for each kind of request alone, on a fresh allowance, and for each unit of it.
    void MeasureWorst();
    void Start();
    // Prints what the flood sent and what became of it.
    void Stop();

private:
    struct Attacker;

    std::unique_ptr<Attacker> attacker;
    std::atomic<bool> running = false;
    std::thread thread;
};

}  // namespace tavlo::tools
