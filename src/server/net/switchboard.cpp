/*
 * Queues what the network's thread reports as tasks, and runs them on the thread of `home`, where
 * the service works. The mutex guards only the list of tasks; the map from lines to connection ids
 * is touched by the tasks and by Clear, and so needs no lock.
 */
#include "server/net/switchboard.h"

#include "platform/base/log.h"

namespace tavlo::server {

void Switchboard::Opened(std::shared_ptr<Line> line) {
    Post([this, line = std::move(line)] { connections.emplace(line, service.Connect(*line)); });
}

void Switchboard::Received(std::shared_ptr<Line> line, QByteArray frame) {
    Post([this, line = std::move(line), frame = std::move(frame)] {
        // Comes first, so the count goes down even when the line is no longer known or Receive
        // throws.
        line->FrameHandled();
        if (const auto found = connections.find(line); found != connections.end())
            service.Receive(found->second, frame);
    });
}

void Switchboard::Closed(std::shared_ptr<Line> line) {
    Post([this, line = std::move(line)] {
        // Nothing is extracted if the line never got a connection, as when Connect threw.
        if (const auto connection = connections.extract(line)) service.Disconnect(connection.mapped());
    });
}

void Switchboard::Requested(WebRequest request, Web::Answer answer) {
    Post([this, request = std::move(request), answer = std::move(answer)] { web.Serve(request, answer); });
}

void Switchboard::Clear() {
    // A wake-up that is still queued then finds no tasks.
    posted.clear();
    for (const auto& [line, id] : connections) service.Disconnect(id);
    connections.clear();
}

// One wake-up serves everything that gathers until the service's thread comes round.
void Switchboard::Post(Task task) {
    const std::scoped_lock lock(mutex);
    // A list that is not empty already has its wake-up coming: three frames posted in a row cause
    // one RunPosted.
    if (posted.empty())
        QMetaObject::invokeMethod(
            &home, [this] { RunPosted(); }, Qt::QueuedConnection);
    posted.push_back(std::move(task));
}

void Switchboard::RunPosted() {
    std::vector<Task> tasks;
    {
        const std::scoped_lock lock(mutex);
        // Swapping lets the tasks run without the lock, while new ones gather for another wake-up.
        tasks.swap(posted);
    }
    for (const Task& task : tasks) {
        try {
            task();
        } catch (const std::exception& error) {
            qCWarning(logTavlo) << "A request could not be served:" << error.what();
        }
    }
}

}  // namespace tavlo::server
