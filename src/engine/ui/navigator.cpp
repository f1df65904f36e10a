#include "engine/ui/navigator.h"

#include <algorithm>
#include <limits>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll.h"

namespace engine {
namespace {

constexpr KeyCode kSubmitKeys[] = {KeyCode::Return, KeyCode::KeypadEnter, PadButton(0)};
constexpr float kStickThreshold = 0.5f;
constexpr float kRepeatDelay = 0.4f;
constexpr float kRepeatPeriod = 0.12f;
constexpr float kWaitForNextPanel = 0.3f;
constexpr float kScrollStep = 80;
constexpr std::size_t kHistoryLength = 64;
// How much worse it is for a control to lie off to the side than further on.
constexpr float kSidewaysGapCost = 4;
constexpr float kOffCenterCost = 0.1f;

Vec2 HeldDirection() {
    const Vec2 stick = Input::Stick();
    const bool upright = std::abs(stick.y) >= std::abs(stick.x);
    if (Input::IsHeld(KeyCode::UpArrow) || (upright && stick.y > kStickThreshold)) return kUp;
    if (Input::IsHeld(KeyCode::DownArrow) || (upright && stick.y < -kStickThreshold)) return kDown;
    if (Input::IsHeld(KeyCode::LeftArrow) || stick.x < -kStickThreshold) return kLeft;
    if (Input::IsHeld(KeyCode::RightArrow) || stick.x > kStickThreshold) return kRight;
    return {};
}

/// How far the focus would travel from one area to another; infinite when that is not the way to it.
float TravelCost(const Rect& from, const Rect& to, Vec2 direction) {
    const Vec2 along{std::abs(direction.x), std::abs(direction.y)};
    const Vec2 across{along.y, along.x};
    const Vec2 offset = to.Center() - from.Center();
    const float ahead = Dot(offset, direction);
    const float aside = std::abs(Dot(offset, across));
    const float gapAside = std::max(aside - Dot(from.Size() + to.Size(), across) / 2, 0.0f);
    // Its middle has to lie beyond the edge that the focus leaves by.
    if (ahead < Dot(from.Size(), along) / 2) return std::numeric_limits<float>::infinity();
    return ahead + gapAside * kSidewaysGapCost + aside * kOffCenterCost;
}

/// The point by which a control counts as covered: its middle, or the nearest that shows of a list it is in.
Vec2 ProbePoint(const Placed& placed) {
    const Vec2 center = placed.ScreenArea().Center();
    const Rect& clip = placed.clip;
    return {Clamp(center.x, clip.min.x + 1, clip.max.x - 1), Clamp(center.y, clip.min.y + 1, clip.max.y - 1)};
}

/// The front-most list that can be scrolled and is not covered.
Ref<Scroll> FrontList() {
    const std::vector<Placed> targets = PointerTargets();
    for (auto target = targets.begin(); target != targets.end(); ++target) {
        const Ref<Scroll> scroll = target->object->Get<Scroll>();
        if (!scroll) continue;
        const bool covered = std::any_of(targets.begin(), target, [&](const Placed& other) {
            return !other.object->IsWithin(*target->object) && other.Covers(ProbePoint(*target));
        });
        return covered ? nullptr : scroll;
    }
    return nullptr;
}

/// A list without controls cannot be walked through, so the keys move it directly.
void ScrollText(Vec2 direction) {
    const Ref<Scroll> list = direction != Vec2() ? FrontList() : nullptr;
    if (list && !list->Owner().GetInChildren<Control>()) list->MoveBy(direction * -kScrollStep);
}

}  // namespace

void Navigator::Update() {
    const Vec2 step = TakeStep();
    const bool submitted = std::ranges::any_of(kSubmitKeys, Input::WentDown);
    if (std::ranges::none_of(kSubmitKeys, Input::IsHeld)) pressed = nullptr;
    if (step == Vec2() && !submitted && !focus && Time::RealNow() >= awakeUntil) return;

    const std::vector<Candidate> candidates = Reachable();
    if (!candidates.empty()) awakeUntil = Time::RealNow() + kWaitForNextPanel;
    const auto current = std::ranges::find(candidates, focus, &Candidate::control);
    if (candidates.empty()) ScrollText(step);
    if (current == candidates.end()) return SetFocus(StartingPoint(candidates));

    if (submitted) {
        pressed = focus;
        focus->Activate();
    } else if (step != Vec2() && !focus->Nudge(step)) {
        Step(step, current->area, candidates);
    }
}

void Navigator::Rest() {
    focus = nullptr;
    awakeUntil = 0;
}

std::vector<Navigator::Candidate> Navigator::Reachable() {
    const std::vector<Placed> targets = PointerTargets();
    std::vector<Candidate> candidates;
    for (auto target = targets.begin(); target != targets.end(); ++target) {
        const Ref<Control> control = target->object->Get<Control>();
        if (!control || !control->navigable || !control->TakesPresses() || target->tint.a <= 0) continue;
        if (target->toScreen.Determinant() == 0) continue;  // Shrunk to nothing.

        // The entries that show of a list do not cover those that are scrolled away.
        const Ref<Scroll> list = target->object->GetInParents<Scroll>();
        const GameObject& own = list ? list->Owner() : *target->object;
        const Vec2 probe = ProbePoint(*target);
        const bool covered = std::any_of(targets.begin(), target, [&](const Placed& other) {
            return other.Covers(probe) && !other.object->IsWithin(own);
        });
        if (!covered) candidates.push_back({control, target->ScreenArea()});
    }
    std::ranges::reverse(candidates);
    return candidates;
}

Vec2 Navigator::TakeStep() {
    const Vec2 direction = HeldDirection();
    const bool isNew = std::exchange(heldDirection, direction) != direction;
    if (!isNew && Time::RealNow() < nextRepeat) return {};
    nextRepeat = Time::RealNow() + (isNew ? kRepeatDelay : kRepeatPeriod);
    // A stick that was already held for running does not start steering a panel that opens.
    return isNew || focus ? direction : Vec2();
}

Ref<Control> Navigator::StartingPoint(const std::vector<Candidate>& candidates) const {
    for (auto earlier = history.rbegin(); earlier != history.rend(); ++earlier) {
        if (std::ranges::count(candidates, *earlier, &Candidate::control) > 0) return *earlier;
    }
    for (const Candidate& candidate : candidates) {
        if (candidate.control->firstFocus) return candidate.control;
    }
    return candidates.empty() ? nullptr : candidates.front().control;
}

void Navigator::Step(Vec2 direction, const Rect& from, const std::vector<Candidate>& candidates) {
    // A list is walked to its end before the focus leaves it for a button that lies over its hidden part.
    const Ref<Scroll> list = focus->Owner().GetInParents<Scroll>();
    const auto rank = [&](const Candidate& candidate) {
        const float cost = TravelCost(from, candidate.area, direction);
        const bool leavesList = list && !candidate.control->Owner().IsWithin(list->Owner());
        return std::tuple(std::isinf(cost), leavesList, cost);
    };
    const Candidate& best = *std::ranges::min_element(candidates, {}, rank);
    if (!list) ScrollText(direction);
    if (!std::get<0>(rank(best))) SetFocus(best.control);
}

void Navigator::SetFocus(Ref<Control> control) {
    focus = control;
    if (!control) return;
    std::erase(history, control);
    history.push_back(control);
    if (history.size() > kHistoryLength) history.erase(history.begin());
    if (const Ref<Scroll> list = control->Owner().GetInParents<Scroll>()) list->Reveal(control->Owner());
}

}  // namespace engine
