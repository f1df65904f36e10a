#pragma once

#include <set>
#include <vector>

#include "engine/physics/physics.h"
#include "hero/character.h"

/// A level boiled down to cells, for a search of the places where the hero can stand.
namespace dead_ends {

using namespace engine;
using game::Character;

inline constexpr float kStep = Time::kPhysicsStep;
inline constexpr float kLongestFlight = 5;
/// A bump this low does not stop the body.
inline constexpr float kClearance = 0.08f;
/// The columns that a leap steers for, on either side of its start.
inline constexpr int kFarthestAim = 7;
/// Decks are sampled this often along their paths.
inline constexpr float kDeckSampling = 0.25f;
/// Where a move that ends the hero leads.
inline constexpr int kDeath = -1;

/// The hero's body and motion, from his own component.
struct Hero {
    float halfWidth = 0;
    float height = 0;
    float airSpeed = 0;
    float jumpSpeed = 0;
    float fallLimit = 0;
    float pull = Physics::kGravity.y * Character::kUsualGravity;

    explicit Hero(const Character& hero)
        : airSpeed(hero.speed * Character::kAirControl), jumpSpeed(hero.jumpForce), fallLimit(-hero.fallVelocityLimit) {
        const Rect body = hero.Get<CapsuleCollider>()->Bounds();
        halfWidth = body.Size().x / 2;
        height = body.max.y - hero.Position().y;
    }
};

/// Shut until the hero touches one of its triggers.
struct Lock {
    std::vector<Rect> blocks;
    std::vector<Rect> triggers;
    bool open = false;
};

/// Halves go up, so that the edges of a box on the grid fall where it does.
inline int Nearest(float value) {
    return FloorToInt(value + 0.5f);
}

/// The level boiled down to cells, and the places to stand in it.
class CellMap {
public:
    CellMap(const Character& character, const Rect& extent)
        : hero(character),
          left(FloorToInt(extent.min.x) - 1),
          bottom(FloorToInt(extent.min.y) - 1),
          width(CeilToInt(extent.max.x) + 2 - left),
          height(CeilToInt(extent.max.y) + 4 - bottom),
          cells(static_cast<std::size_t>(width * height)) {}

    void AddSolid(const Rect& box) {
        ForCellsCovering(box, [](Cell& cell) { cell.solid = true; });
        ForColumnsUnder(box, [&](int x) { FloorAt(x, box.max.y).floor = true; });
    }
    void AddLocked(const Rect& box, int lock) {
        ForCellsCovering(box, [lock](Cell& cell) { cell.lock = lock; });
    }
    void AddOneWay(const Rect& box) {
        ForColumnsUnder(box, [&](int x) { FloorAt(x, box.max.y).floor = true; });
    }
    /// A floor that is only there once the lock has opened, such as a bridge that a plate calls up.
    void AddCalledUp(const Rect& box, int lock) {
        ForColumnsUnder(box, [&](int x) { FloorAt(x, box.max.y).calledUp = lock; });
    }
    void AddDeadly(const Rect& box) {
        ForCellsOverlapping(box, [](Cell& cell) { cell.deadly = true; });
    }
    /// A deck at each place along its path, given as its offsets from where it is now, as one ride.
    void AddRide(const Rect& deck, const std::vector<Vec2>& path) {
        const int ride = static_cast<int>(rides.size());
        rides.emplace_back();
        for (std::size_t leg = 0; leg + 1 < path.size(); ++leg) {
            const float length = Distance(path[leg], path[leg + 1]);
            for (float along = 0; along <= length + kDeckSampling / 2; along += kDeckSampling) {
                const Vec2 shift = MoveTowards(path[leg], path[leg + 1], along);
                const Rect moved{deck.min + shift, deck.max + shift};
                ForColumnsUnder(moved, [&](int x) {
                    FloorAt(x, moved.max.y).rides.insert(ride);
                    rides.back().insert(Index(x, Nearest(moved.max.y)));
                });
            }
        }
    }
    int AddLock(Lock lock) {
        locks.push_back(std::move(lock));
        return static_cast<int>(locks.size()) - 1;
    }
    void AddTeleporter(const Rect& trigger, Vec2 exit) { teleporters.push_back({trigger, exit}); }

    /// Where a leap or a fall ends, and the rides that it passes through on the way.
    struct Flight {
        std::vector<int> landings;
        bool dies = false;
    };

    int PlaceOf(Vec2 feet) const { return Index(FloorToInt(feet.x), Nearest(feet.y)); }
    Vec2 FeetOf(int place) const {
        return {static_cast<float>(place % width + left) + 0.5f, static_cast<float>(place / width + bottom)};
    }
    bool Touches(int place, const Rect& box) const { return BodyAt(FeetOf(place)).Overlaps(box); }
    bool CanStand(int place) const {
        const Cell& cell = cells[static_cast<std::size_t>(place)];
        return (HasFloor(cell) || !cell.rides.empty()) && Fits(FeetOf(place)) && !Dies(FeetOf(place));
    }
    std::vector<Lock>& Locks() { return locks; }

    /// Every place that one walk, ride, teleport, leap or fall takes the hero to from here, or a death.
    std::vector<int> MovesFrom(int place) const {
        std::vector<int> ends;
        const Vec2 feet = FeetOf(place);
        const auto add = [&](const Flight& flight) {
            ends.insert(ends.end(), flight.landings.begin(), flight.landings.end());
            if (flight.dies) ends.push_back(kDeath);
        };
        for (const int side : {-1, 1}) {
            const Vec2 next = feet + Vec2(static_cast<float>(side), 0);
            if (!Fits(next)) continue;
            if (CanStand(PlaceOf(next))) ends.push_back(PlaceOf(next));
            for (int aim = -kFarthestAim; aim <= kFarthestAim; ++aim) {
                add(Fly(next, 0, next.x + static_cast<float>(aim)));
            }
        }
        for (int aim = -kFarthestAim; aim <= kFarthestAim; ++aim) {
            add(Fly(feet, hero.jumpSpeed, feet.x + static_cast<float>(aim)));
        }
        for (const int ride : cells[static_cast<std::size_t>(place)].rides) {
            for (const int other : rides[static_cast<std::size_t>(ride)]) {
                if (CanStand(other)) ends.push_back(other);
            }
        }
        for (const auto& [trigger, exit] : teleporters) {
            if (BodyAt(feet).Overlaps(trigger)) add(Fly(exit, 0, exit.x));
        }
        return ends;
    }

private:
    struct Cell {
        bool solid = false;
        bool deadly = false;
        /// There is something to stand on at the bottom of this cell.
        bool floor = false;
        int lock = -1;
        int calledUp = -1;
        std::set<int> rides;
    };

    struct Teleport {
        Rect trigger;
        Vec2 exit;
    };

    int Index(int x, int y) const {
        const int column = std::clamp(x - left, 0, width - 1), row = std::clamp(y - bottom, 0, height - 1);
        return row * width + column;
    }
    const Cell& At(int x, int y) const { return cells[static_cast<std::size_t>(Index(x, y))]; }
    Cell& FloorAt(int x, float top) { return cells[static_cast<std::size_t>(Index(x, Nearest(top)))]; }
    bool IsSolid(const Cell& cell) const {
        return cell.solid || (cell.lock >= 0 && !locks[static_cast<std::size_t>(cell.lock)].open);
    }
    bool HasFloor(const Cell& cell) const {
        return cell.floor || (cell.calledUp >= 0 && locks[static_cast<std::size_t>(cell.calledUp)].open);
    }

    template <class Visit>
    void ForCellsCovering(const Rect& box, Visit visit) {
        for (int y = Nearest(box.min.y); y < Nearest(box.max.y); ++y) {
            for (int x = Nearest(box.min.x); x < Nearest(box.max.x); ++x) {
                visit(cells[static_cast<std::size_t>(Index(x, y))]);
            }
        }
    }
    template <class Visit>
    void ForCellsOverlapping(const Rect& box, Visit visit) {
        for (int y = FloorToInt(box.min.y); y < CeilToInt(box.max.y); ++y) {
            for (int x = FloorToInt(box.min.x); x < CeilToInt(box.max.x); ++x) {
                visit(cells[static_cast<std::size_t>(Index(x, y))]);
            }
        }
    }
    /// The columns whose middles the top of a box spans.
    template <class Visit>
    void ForColumnsUnder(const Rect& box, Visit visit) {
        for (int x = Nearest(box.min.x); x < Nearest(box.max.x); ++x) visit(x);
    }

    Rect BodyAt(Vec2 feet) const {
        return {{feet.x - hero.halfWidth, feet.y + kClearance}, {feet.x + hero.halfWidth, feet.y + hero.height}};
    }
    template <class Test>
    bool AnyCellUnder(const Rect& body, Test test) const {
        for (int y = FloorToInt(body.min.y); y <= FloorToInt(body.max.y); ++y) {
            for (int x = FloorToInt(body.min.x); x <= FloorToInt(body.max.x); ++x) {
                if (test(At(x, y))) return true;
            }
        }
        return false;
    }
    bool Fits(Vec2 feet) const {
        return !AnyCellUnder(BodyAt(feet), [this](const Cell& cell) { return IsSolid(cell); });
    }
    bool Dies(Vec2 feet) const {
        return feet.y < static_cast<float>(bottom) + 1 ||
               AnyCellUnder(BodyAt(feet), [](const Cell& cell) { return cell.deadly; });
    }

    /// Steers for one x all the way, as the driver's own leaps do.
    Flight Fly(Vec2 feet, float rise, float aim) const {
        Flight flight;
        for (float seconds = 0; seconds < kLongestFlight; seconds += kStep) {
            rise = std::max(rise + hero.pull * kStep, -hero.fallLimit);
            const float x = MoveTowards(feet.x, aim, hero.airSpeed * kStep);
            const float y = feet.y + rise * kStep;
            if (Fits({x, feet.y})) feet.x = x;
            for (int top = FloorToInt(feet.y); rise < 0 && top >= CeilToInt(y); --top) {
                const int place = PlaceOf({feet.x, static_cast<float>(top)});
                const Cell& cell = cells[static_cast<std::size_t>(place)];
                if (!CanStand(place)) continue;
                flight.landings.push_back(place);
                if (HasFloor(cell)) return flight;
            }
            if (Fits({feet.x, y})) {
                feet.y = y;
            } else if (rise > 0) {
                rise = 0;
            } else {
                return flight;
            }
            if (Dies(feet)) {
                flight.dies = true;
                return flight;
            }
        }
        return flight;
    }

    Hero hero;
    int left;
    int bottom;
    int width;
    int height;
    std::vector<Cell> cells;
    std::vector<Lock> locks;
    std::vector<Teleport> teleporters;
    /// The places along each ride.
    std::vector<std::set<int>> rides;
};

}  // namespace dead_ends
