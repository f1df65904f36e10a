#pragma once

#include <memory>

#include "engine/core/math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// Pixels on the graphics card, made by a `Painter`. Copies share them. A texture may outlive its window, and then
/// reads as empty, so a cache only has to make its entry again.
class Texture {
public:
    explicit operator bool() const { return Handle() != nullptr; }
    /// In pixels.
    Vec2 Size() const { return size; }

private:
    friend class DrawList;
    friend class Painter;

    SDL_Texture* Handle() const { return owner.expired() ? nullptr : handle.get(); }

    std::weak_ptr<SDL_Renderer> owner;
    std::shared_ptr<SDL_Texture> handle;
    Vec2 size;
};

}  // namespace engine
