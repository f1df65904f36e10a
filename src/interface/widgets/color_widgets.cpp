/*
 * Changes image colours a little each frame. `UIAnimateColor` only computes a colour, which
 * `UIColorToColor` copies to an image; the other two work on images directly.
 */
#include "interface/widgets/color_widgets.h"

#include "engine/ui/image.h"

namespace game {
using namespace engine;

namespace {

constexpr float kPulseSpeed = 4;

}  // namespace

void UIAnimateColor::Animate() {
    animate = true;
    currentColor = kWhite;
}

void UIAnimateColor::Stop() {
    animate = false;
    rate = 0;
    currentColor = kWhite;
}

void UIAnimateColor::OnFrame() {
    // Blocking wins over animating, and `rate` stands still meanwhile.
    if (block) {
        currentColor = targetColor;
    } else if (animate) {
        // From 0, `rate` reaches 1, the full target colour, after a quarter of a second.
        rate += Time::Delta() * kPulseSpeed;
        currentColor = Lerp(kWhite, targetColor, rate);
    } else {
        // Covers a share of the remaining distance, 2% in a 0.02 s frame, so the drift slows near
        // white.
        currentColor = Lerp(currentColor, kWhite, Time::Delta());
    }
}

void UIColorToColor::OnFrame() {
    targetImage->color = parentImage->currentColor.WithAlpha(1);
}

void UIColorHandler::OnFrame() {
    currentImage->color = targetImage->color.WithAlpha(1);
}

void UIAlphaFade::OnFrame() {
    fadeImage->SetAlpha(fadeImage->color.a - Time::Delta() * speed);
}

DESCRIBE(UIAnimateColor, FIELDS(currentColor, targetColor, animate, rate, block), METHODS(Animate, Stop));
DESCRIBE(UIColorToColor, FIELDS(targetImage, parentImage));
DESCRIBE(UIColorHandler, FIELDS(targetImage, currentImage));
DESCRIBE(UIAlphaFade, FIELDS(fadeImage, speed));

}  // namespace game
