#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <utility>

#include "platform/wire/error.h"

namespace tavlo {

// Runs a caller's code. What it throws, mostly over data that another player wrote, is logged and goes no further.
void RunGuarded(const std::function<void()>& code);

// Takes the outcome of a request, from the event loop, unless its owner has gone. An empty one ignores it.
//     tree.Read(path, {this, [this](const Error& error, const Value& node) { ... }});
template <typename... Results>
class Callback {
public:
    using Function = std::function<void(const Error&, const Results&...)>;

    Callback() = default;
    Callback(const QObject* owner, Function function) : owner(owner), function(std::move(function)) {}

    void operator()(const Error& error, const Results&... results) const {
        if (owner && function) RunGuarded([&] { function(error, results...); });
    }

private:
    QPointer<const QObject> owner;
    Function function;
};

using Done = Callback<>;

}  // namespace tavlo
