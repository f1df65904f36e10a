#pragma once

#include <span>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/picture.h"

namespace engine {

class Sprite;

/// Works a figure's poses out when they are next looked at, so that a figure nobody draws costs nothing to pose.
class LatePoser {
public:
    virtual void ApplyPose() = 0;

protected:
    ~LatePoser() = default;
    /// Whether a sprite will still ask this poser, so that asking it to again need not touch the sprite.
    bool IsDue() const { return dueOn != nullptr; }
    /// For a poser that turns to another sprite, which may lie where a dead one did.
    void ForgetDue() { Release(); }
    /// No sprite will ask any more, until the poser asks to be asked again.
    virtual void OnReleased() {}

private:
    friend class Sprite;

    void Release() {
        dueOn = nullptr;
        OnReleased();
    }

    const Sprite* dueOn = nullptr;
};

/// A picture on an object. When the picture has parts the sprite is a figure and holds a pose for each of them;
/// flips, colour and order still apply to the whole.
class Sprite : public Drawable {
public:
    Picture picture;
    bool flipX = false;
    bool flipY = false;
    bool additive = false;
    /// Repeats the picture over this many units, keeping the pivot at the same share of the whole. An axis left
    /// at 0 has the picture's own length. A picture with slices is stretched between its borders instead.
    Vec2 size;
    /// Scrolls the picture within the sprite, wrapping round: raising x by 1 moves it left by its whole width.
    Vec2 textureOffset;
    /// Every this many seconds since it was enabled, its alpha falls smoothly to `pulseAlpha` times its own and rises
    /// again. It is worked out only when drawn, which keeps a crowd's glowing spells from needing an animator each.
    /// 0 holds it still.
    float pulsePeriod = 0;
    float pulseAlpha = 1;

    /// The sprite's extent in its object's space, before flips.
    Rect LocalBounds() const;

    /// One pose for each of `picture.Parts()`. They start at rest, and again whenever the picture changes.
    std::span<PartPose> Poses();
    /// The poser is asked for the poses when they are next wanted, unless it is forgotten before then.
    void PoseLater(LatePoser& poser);
    void ForgetPoser(const LatePoser& poser);
    /// Null when the picture has no such part.
    PartPose* FindPose(std::string_view part);

    /// Takes the picture, the flips and the pose, as an afterimage does.
    void CopyLook(Sprite& source);

    void Draw(Painter& painter) override;
    void Warm(Painter& painter) override;

private:
    void OnEnable() override;

    Rect FirstTile() const;
    /// Its colour with the pulse of the moment.
    Color ShownColor() const;

    Picture posedPicture;
    LatePoser* latePoser = nullptr;
    std::vector<PartPose> poses;
    double pulseStart = 0;
};

}  // namespace engine
