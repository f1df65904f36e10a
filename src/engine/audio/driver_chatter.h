#pragma once

namespace engine {

/// Keeps the sound libraries from printing to the terminal, as they do at length on a machine without a sound card.
/// It changes the environment, so it comes before any thread is started.
void SilenceSoundDrivers();

}  // namespace engine
