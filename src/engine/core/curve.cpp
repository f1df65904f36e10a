/*
 * Turns the names of eases into values, bends a 0 to 1 fraction by them, and builds a curve from
 * content.
 */
#include "engine/core/curve.h"

namespace engine {

Ease ReadEase(const Node& node) {
    if (!node || node.AsString() == "smooth") return Ease::Smooth;
    if (node.AsString() == "linear") return Ease::Linear;
    if (node.AsString() == "in") return Ease::In;
    if (node.AsString() == "out") return Ease::Out;
    if (node.AsString() == "step") return Ease::Step;
    node.Fail("an ease is smooth, linear, in, out or step");
}

float Eased(Ease ease, float fraction) {
    switch (ease) {
        // Flat at both ends: 0.25 gives 0.0625 * 2.5 = 0.15625, while 0.5 stays 0.5.
        case Ease::Smooth: return fraction * fraction * (3 - 2 * fraction);
        case Ease::Linear: return fraction;
        case Ease::In: return fraction * fraction;
        case Ease::Out: return fraction * (2 - fraction);
        case Ease::Step: return fraction < 1 ? 0 : 1;
    }
    return fraction;
}

Curve Curve::FromContent(const Node& node) {
    Curve curve;
    // Add sorts by time, so content may list keys in any order.
    ForEachKey(node, [&](float time, const Node& value, Ease ease) { curve.Add({time, value.AsFloat(), ease}); });
    return curve;
}

}  // namespace engine
