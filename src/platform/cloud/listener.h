#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/base/value.h"

namespace tavlo {

// Hands a value on, unless it is the one that it handed on last.
class Watcher {
public:
    using Handler = std::function<void(const Value&)>;

    explicit Watcher(Handler handler) : handler(std::move(handler)) {}

    void Show(const Value& value);

private:
    Handler handler;
    std::optional<Value> shown;
};

// Listens for as long as it is kept: the current value first, then every change, across reconnections.
// It may be stopped or replaced from its own handler, and may outlive the cloud.
class [[nodiscard]] Listener {
public:
    Listener() = default;
    explicit Listener(std::shared_ptr<Watcher> watcher) : watcher(std::move(watcher)) {}
    Listener(Listener&&) = default;
    Listener& operator=(Listener&&) = default;

    void Stop() { watcher.reset(); }
    explicit operator bool() const { return watcher != nullptr; }

private:
    std::shared_ptr<Watcher> watcher;
};

}  // namespace tavlo
