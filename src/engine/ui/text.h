#pragma once

#include <memory>
#include <string>

#include "engine/ui/box.h"
#include "engine/ui/widget.h"

namespace engine {

struct TextShape;

/// Lettering in any of the game's scripts. Set the fields freely: nothing is shaped until it is drawn or measured,
/// and then only if something changed.
class Text : public Widget {
public:
    Text();
    ~Text() override;

    std::string text;
    float size = 24;
    Color color;
    Anchor align = Anchor::Center;
    bool bold = false;
    bool serif = false;
    bool plain = false;  ///< Shows `<b>`, `<size>` and `<color>` tags as they are, as a player's name needs.
    bool wrap = true;
    bool shrink = true;  ///< Gets smaller when it would not fit its box.
    float outline = 0;
    Color outlineColor = kBlack;

    void SetAlpha(float alpha) { color = color.WithAlpha(alpha); }
    /// The room that it takes at full size when it wraps at `width`, or nowhere for 0.
    Vec2 Measure(float width = 0);

    void Draw(Painter& painter, const Placed& placed) override;

private:
    struct Cache;

    TextShape ShapeIn(Vec2 room) const;
    void RefreshTexture(Painter& painter, Vec2 room);

    std::unique_ptr<Cache> cache;
};

}  // namespace engine
