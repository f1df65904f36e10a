#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/node.h"

namespace engine {

/// The shape of the way from one key to the next.
enum class Ease { Smooth, Linear, In, Out, Step };

Ease ReadEase(const Node& node);
float Eased(Ease ease, float fraction);

/// A value that changes over time, given by keys. It holds still before the first and after the last.
template <class Value>
class Keyframes {
public:
    struct Key {
        float time;
        Value value;
        /// Shapes the way into this key.
        Ease ease;
    };

    void Add(const Key& key) { keys.insert(std::ranges::upper_bound(keys, key.time, {}, &Key::time), key); }
    const std::vector<Key>& Keys() const { return keys; }

    /// `fallback` stands in when there are no keys.
    Value Evaluate(float time, const Value& fallback = {}) const {
        if (keys.empty()) return fallback;
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        if (next == keys.begin()) return next->value;
        const Key& last = *(next - 1);
        if (next == keys.end()) return last.value;
        return Lerp(last.value, next->value, Eased(next->ease, InverseLerp(last.time, next->time, time)));
    }

private:
    std::vector<Key> keys;
};

/// A number over time as a field: `{0: 0, 0.5: 1, 1: 0}`, smooth unless it also says `ease: linear` or the like.
class Curve : public Keyframes<float> {
public:
    static Curve FromContent(const Node& node);
};

/// Calls `use(time, value, ease)` for each key of a map like a curve's.
template <class Use>
void ForEachKey(const Node& node, Use use) {
    const Ease ease = ReadEase(node["ease"]);
    for (const auto& [time, value] : node.Entries()) {
        if (time != "ease") use(Node::Scalar(time, value.Where()).AsFloat(), value, ease);
    }
}

}  // namespace engine
