/*
 * Draws a picture plain, tiled, sliced or as a posed figure, with flips and a pulsing colour
 * worked out at that moment. Poses are lazy: a poser registers itself and is run when `Poses` is
 * next called, which drawing a figure does. `posedPicture` remembers which picture the poses
 * belong to, so that a change of picture puts them back to rest.
 */
#include "engine/render/sprite.h"

#include <cmath>

#include "engine/core/curve.h"
#include "engine/core/describe.h"
#include "engine/core/time.h"
#include "engine/render/geometry.h"
#include "engine/render/painter.h"
#include "engine/render/picture_cache.h"

namespace engine {

DESCRIBE(Sprite, BASE(Drawable), FIELDS(picture, flipX, flipY, additive, size, textureOffset, pulsePeriod, pulseAlpha));

Rect Sprite::LocalBounds() const {
    const Rect own = picture.Bounds();
    // An empty picture leaves before its size is divided by.
    if (!picture) return own;
    const float x = size.x > 0 ? size.x / own.Size().x : 1;
    const float y = size.y > 0 ? size.y / own.Size().y : 1;
    // Scaling about the origin keeps the pivot's share: -1 to 3 with a size of 8 doubles to -2 to
    // 6.
    return {{own.min.x * x, own.min.y * y}, {own.max.x * x, own.max.y * y}};
}

void Sprite::PoseLater(LatePoser& poser) {
    // The former poser must learn that it is no longer due. Releasing comes first, so that the
    // same poser may register again.
    if (latePoser) latePoser->Release();
    latePoser = &poser;
    poser.dueOn = this;
}

std::span<PartPose> Sprite::Poses() {
    // Cleared before the poser runs, so that `ApplyPose` can call `Poses` itself without starting
    // over.
    if (LatePoser* poser = std::exchange(latePoser, nullptr)) {
        poser->Release();
        poser->ApplyPose();
    }
    if (posedPicture != picture) {
        posedPicture = picture;
        poses.clear();
        for (int part = 0; part < std::ssize(picture.Parts()); ++part) poses.push_back(picture.RestPose(part));
    }
    return poses;
}

void Sprite::ForgetPoser(const LatePoser& poser) {
    if (latePoser == &poser) latePoser = nullptr;
}

PartPose* Sprite::FindPose(std::string_view part) {
    const std::optional<int> index = picture.FindPart(part);
    return index ? &Poses()[*index] : nullptr;
}

void Sprite::CopyLook(Sprite& source) {
    // Called first, so that a pose still due is worked out and `posedPicture` is up to date before
    // either is copied.
    const std::span<const PartPose> posed = source.Poses();
    picture = source.picture;
    flipX = source.flipX;
    flipY = source.flipY;
    // Without this the next `Poses` would put the copied pose back to rest.
    posedPicture = source.posedPicture;
    poses.assign(posed.begin(), posed.end());
}

void Sprite::OnEnable() {
    pulseStart = Time::Now();
}

Color Sprite::ShownColor() const {
    if (!(pulsePeriod > 0)) return color;
    // With a period of 2, half a second gives a phase of 0.25 and a depth of 0.5 before easing.
    const float phase = Repeat(static_cast<float>(Time::Now() - pulseStart), pulsePeriod) / pulsePeriod;
    // 0 at either end of a period and 1 halfway, easing in and out of both turns.
    const float depth = Eased(Ease::Smooth, 1 - std::abs(2 * phase - 1));
    Color shown = color;
    shown.a *= Lerp(1.0f, pulseAlpha, depth);
    return shown;
}

void Sprite::Draw(Painter& painter) {
    EnterObjectSpace(painter);
    // Applied innermost, so the picture is mirrored about its own origin.
    painter.SetTransform(painter.Transform() * Affine::From({}, 0, {flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f}));

    const Blend blend = additive ? Blend::Additive : Blend::Normal;
    const Color shown = ShownColor();
    if (picture.IsFigure()) {
        painter.DrawFigure(picture, Poses(), shown, blend);
    } else if (size == Vec2{} && textureOffset == Vec2{}) {
        painter.Draw(picture, shown, blend);
    } else if (picture.Slice() != Picture::Borders{}) {
        painter.DrawSliced(picture, LocalBounds(), 1, shown);
    } else {
        painter.DrawTiled(picture, LocalBounds(), FirstTile(), shown, blend);
    }
}

void Sprite::Warm(Painter& painter) {
    EnterObjectSpace(painter);
    painter.Pictures().Request(picture, painter.PixelsPerUnit(), IsUpright(painter.Transform()));
}

/// Copies repeat from the picture's own place. Only the offset's fraction counts, which keeps long scrolls precise.
Rect Sprite::FirstTile() const {
    const Rect own = picture.Bounds();
    // `fmod` keeps the sign: for a picture 4 wide, 2.25 shifts by 1 to the left and -0.25 by 1 to
    // the right.
    const Vec2 shift = {std::fmod(textureOffset.x, 1.0f) * own.Size().x,
                        std::fmod(textureOffset.y, 1.0f) * own.Size().y};
    return {own.min - shift, own.max - shift};
}

}  // namespace engine
