/*
 * Enters an enabled hinge into the current space's simulation and takes it out again when it is
 * disabled.
 */
#include "engine/physics/hinge.h"

#include "engine/core/describe.h"
#include "engine/physics/internal/space.h"

namespace engine {

DESCRIBE(Hinge, ORDER(-100), FIELDS(connectedBody, anchor, findsAnchor, connectedAnchor));

void Hinge::OnEnable() {
    physics::Space::Current().simulation.Add(*this);
}

void Hinge::OnDisable() {
    physics::Space::Current().simulation.Remove(*this);
}

}  // namespace engine
