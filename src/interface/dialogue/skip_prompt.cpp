#include "interface/dialogue/skip_prompt.h"

#include <utility>

namespace game {

DESCRIBE(UISkip, STATE(isInited, showShadows), STATICS(skip), METHODS(Break, SkipAfterTime));

void UISkip::SkipWith(ReturnSkip returnSkip, bool showShadows) {
    if (!skip || skip->isInited) return;
    skip->returnSkip = std::move(returnSkip);
    skip->isInited = true;
    skip->showShadows = showShadows;
}

void UISkip::Break() {
    if (!skip) return;
    skip->isInited = false;
    skip->returnSkip = nullptr;
}

void UISkip::SkipAfterTime() {
    isInited = false;
    if (const ReturnSkip callback = std::exchange(returnSkip, nullptr)) callback();
}

}  // namespace game
