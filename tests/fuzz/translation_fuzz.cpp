// Feeds arbitrary bodies to the reader of the machine translation service's answer.

#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/tools/auto_translate.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    game::AutoTranslate translator;
    translator.ReadAnswer(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
