#pragma once

#include <functional>
#include <utility>

#include "engine/core/component.h"

namespace game {

/// A method or a lambda as a callback for an answer that may come after `owner` has gone, and is then dropped.
template <class Owner, class Handler>
auto WhileAlive(Owner* owner, Handler handler) {
    return [self = engine::Ref<Owner>(owner), handler](const auto&... answer) {
        if (!self) return;
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            std::invoke(handler, *self, answer...);
        } else {
            handler(answer...);
        }
    };
}

/// Empties a stored continuation and then runs it, so that it is free to store the next one.
inline void RunOnce(std::function<void()>& continuation) {
    if (const std::function<void()> taken = std::exchange(continuation, nullptr)) taken();
}

}  // namespace game
