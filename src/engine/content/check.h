#pragma once

namespace engine {

/// Builds every animation, template and scene without running them, and compares the text tables. Logs each fault as an
/// error and gives their number.
int CheckContent();

}  // namespace engine
