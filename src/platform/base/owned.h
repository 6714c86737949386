#pragma once

#include <QObject>
#include <QPointer>

#include <utility>

namespace tavlo {

// Wraps a callback so that it does nothing once its owner is gone.
template <typename Callback>
auto Owned(const QObject* owner, Callback callback) {
    return [guard = QPointer<const QObject>(owner), callback = std::move(callback)](auto&&... arguments) mutable {
        if (guard) callback(std::forward<decltype(arguments)>(arguments)...);
    };
}

}  // namespace tavlo
