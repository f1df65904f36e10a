#pragma once

#include <cmath>
#include <string>

#include "engine/core.h"
#include "foundation/text/languages.h"

namespace game {

/// A text by the older two-language switch, where 0 is English and anything else Russian.
inline const std::string& InTwoLanguages(const char* key, int lang) {
    return engine::Phrase(key).In(lang == 0 ? LangSource::kEnglish : LangSource::kRussian);
}

/// One to three dots, one more each second.
inline std::string WaitingDots() {
    return std::string(1 + static_cast<std::size_t>(std::fmod(engine::Time::Now(), 3)), '.');
}

}  // namespace game
