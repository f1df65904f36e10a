#include "engine/audio/driver_chatter.h"

#include <cstdlib>

#include <dlfcn.h>

namespace engine {
namespace {

void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char*, ...) {}

/// OpenAL loads ALSA by itself, and only where it is installed. The handle stays open, or the handler would be lost.
void SilenceAlsa() {
    using SetErrorHandler = int (*)(decltype(&IgnoreAlsaError));
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
    void* setter = alsa ? dlsym(alsa, "snd_lib_error_set_handler") : nullptr;
    if (setter) reinterpret_cast<SetErrorHandler>(setter)(IgnoreAlsaError);
}

}  // namespace

void SilenceSoundDrivers() {
    for (const char* logLevel : {"ALSOFT_LOGLEVEL", "PIPEWIRE_DEBUG"}) setenv(logLevel, "0", /*replace=*/false);
    SilenceAlsa();
}

}  // namespace engine
