/*
 * Works out a figure's poses on demand. `Begin` takes a clip and a copy of the poses to ease from,
 * `Pose` asks the sprite to call back, and `ApplyPose` then starts from the rest pose, lays the
 * clip's channels over it and blends from the copy. They share the animator's `PoseClock`, whose
 * flags tell it when calls to `Pose` can be skipped.
 */
#include "engine/animation/figure_poser.h"

#include "engine/animation/animation_set.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

Ref<Sprite> FindFigure(GameObject& root) {
    Ref<Sprite> figure;
    root.ForEachInTree([&](GameObject& object) {
        const Ref<Sprite> sprite = figure ? nullptr : object.Get<Sprite>();
        if (sprite && sprite->picture.IsFigure()) figure = sprite;
    });
    return figure;
}

float& ChannelOf(PartPose& pose, PoseChannel::Kind kind) {
    switch (kind) {
        case PoseChannel::Kind::Angle: return pose.angle;
        case PoseChannel::Kind::X: return pose.offset.x;
        case PoseChannel::Kind::Y: return pose.offset.y;
        case PoseChannel::Kind::ScaleX: return pose.scale.x;
        case PoseChannel::Kind::ScaleY: return pose.scale.y;
        case PoseChannel::Kind::Alpha: break;
    }
    return pose.alpha;
}

// From 0.9 of a turn to 0.1 the angle passes through 0, covering 0.2 and not 0.8.
PartPose Blend(const PartPose& from, const PartPose& to, float fraction) {
    // The short way round, or a part that has just spun would unwind.
    return {.angle = to.angle + SignedAngle(from.angle - to.angle) * (1 - fraction),
            .offset = Lerp(from.offset, to.offset, fraction),
            .scale = Lerp(from.scale, to.scale, fraction),
            .alpha = Lerp(from.alpha, to.alpha, fraction)};
}

}  // namespace

FigurePoser::~FigurePoser() {
    // The sprite may still hold this poser from `PoseLater`.
    if (figure) figure->ForgetPoser(*this);
}

void FigurePoser::Begin(const Clip& newClip, GameObject& object, bool easeIn) {
    if (figure) figure->Poses();  // What is owed to the old clip is settled before the new one takes over.
    const bool isSameClip = std::exchange(clip, &newClip) == &newClip;
    if (!figure && !clip->channels.empty()) {
        figure = FindFigure(object);
        ForgetDue();
    }
    if (!figure) return;
    if (!isSameClip) Bind();
    clock.sinceBegin = 0;
    // Only a blend above 0 leaves start poses, which is what makes the division by it in
    // `ApplyPose` valid.
    SetStartPoses(easeIn && clip->blend > 0 ? figure->Poses() : std::span<const PartPose>{});
}

void FigurePoser::SetStartPoses(std::span<const PartPose> poses) {
    startPoses.assign(poses.begin(), poses.end());
    clock.isEasingIn = !startPoses.empty();
}

void FigurePoser::Bind() {
    boundPicture = figure->picture;
    parts.clear();
    for (const PoseChannel& channel : clip->channels) parts.push_back(boundPicture.FindPart(channel.part));
}

void FigurePoser::Pose() {
    Sprite* sprite = figure.Get();
    if (!sprite) return;  // A figure that has gone keeps its last easing, and its animator never settles.
    if (clock.sinceBegin >= clip->blend) SetStartPoses({});
    if (IsDue()) return;
    sprite->PoseLater(*this);
    clock.isDue = true;
}

void FigurePoser::ApplyPose() {
    if (!figure) return;
    // Part numbers hold for one picture only.
    if (figure->picture != boundPicture) Bind();

    const std::span<PartPose> poses = figure->Poses();
    // Parts that no channel moves return to rest, rather than keep what an earlier clip gave them.
    for (int part = 0; part < std::ssize(poses); ++part) poses[part] = boundPicture.RestPose(part);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const PoseChannel& channel = clip->channels[i];
        if (parts[i]) ChannelOf(poses[*parts[i]], channel.kind) = channel.keys.Evaluate(clock.time);
    }

    // After a change of picture the parts may not pair up, and the easing is dropped.
    if (startPoses.size() != poses.size()) SetStartPoses({});
    for (std::size_t part = 0; part < startPoses.size(); ++part) {
        // A blend of 0.2 seconds, 0.05 in, gives 0.25 before the curve.
        poses[part] = Blend(startPoses[part], poses[part], Eased(Ease::Out, clock.sinceBegin / clip->blend));
    }
}

}  // namespace engine
