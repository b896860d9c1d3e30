/*
 * Each late update picks a clip, advances its time and writes one pose per animated object, on top
 * of that object's resting state. Channels remember the last pose applied, which is where the
 * blend into the next clip begins. Without a clip, objects blend back to rest.
 */
#include "engine/render/animation/Animator.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/base/Clock.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// Takes the first clip with this trigger whose conditions hold and restarts it even if it is
// already playing. Without a match nothing changes.
void Animator::SetTrigger(std::string_view name) {
    const auto clip = std::ranges::find_if(
        _clips, [&](const AnimationClip& each) { return each.Trigger == name && each.Matches(_parameters); });
    if (clip != _clips.end())
        SwitchTo(&*clip);
}

void Animator::Rewind() {
    // Must come before the switch, which copies `Applied` into `BlendStart`; otherwise the next
    // blend would begin at the old pose.
    for (Channel& channel : _channels)
        channel.Apply({});
    SwitchTo(nullptr);
}

void Animator::Load(Fields& fields) {
    fields.Require("Clips", _clips);
    fields.Read("Blend", _blendSeconds);
    fields.Read("Unscaled", _isUnscaled);
    for (const AnimationClip& clip : _clips) {
        for (const AnimationTrack& track : clip.Tracks) {
            // Clips that move the same object share its channel, so its rest values and blend
            // survive a change of clip.
            if (std::ranges::none_of(_channels,
                                     [&](const Channel& channel) { return channel.Target.Get() == track.Target; }))
                _channels.push_back({track.Target, track.Target->GetComponent<Tintable>()});
        }
    }
}

void Animator::LateUpdate() {
    if (const AnimationClip* clip = ChooseClip(); clip != _clip)
        SwitchTo(clip);
    _time += _isUnscaled ? GetEngine().Clock().UnscaledDeltaTime() : GetEngine().Clock().DeltaTime();
    const float turns = _clip ? _time / _clip->Duration : 0;
    // After 2.25 turns a looping clip is at 0.25, any other stays at 1.
    const float fraction = _clip && _clip->Loops ? glm::fract(turns) : std::min(turns, 1.0f);
    for (Channel& channel : _channels)
        Animate(channel, fraction);
}

const AnimationClip* Animator::ChooseClip() const {
    // A triggered clip runs to its end even if its conditions cease to hold meanwhile.
    if (_clip && !_clip->Trigger.empty() && _time < _clip->Duration)
        return _clip;
    const auto clip = std::ranges::find_if(
        _clips, [this](const AnimationClip& each) { return each.Trigger.empty() && each.Matches(_parameters); });
    return clip == _clips.end() ? nullptr : &*clip;
}

void Animator::SwitchTo(const AnimationClip* clip) {
    _clip = clip;
    _time = 0;
    // Starting from what is applied now, not from the old clip's pose, avoids a jump when a blend
    // is itself interrupted.
    for (Channel& channel : _channels)
        channel.BlendStart = channel.Applied;
}

void Animator::Animate(Channel& channel, float fraction) const {
    AnimationPose pose;
    for (const AnimationTrack& track : _clip ? std::span(_clip->Tracks) : std::span<const AnimationTrack>()) {
        if (track.Target != channel.Target.Get())
            continue;
        // Replaces the whole pose, so of several tracks for one object in a clip the last one
        // wins.
        pose = track.PoseAt(fraction);
        auto* renderer = track.Frames.empty() ? nullptr : track.Target->GetComponent<SpriteRenderer>();
        const auto frame = static_cast<std::size_t>(fraction * static_cast<float>(track.Frames.size()));
        // With 4 frames, 0.6 gives index 2; a fraction of 1 would give 4 and is held at 3.
        if (renderer)
            renderer->SetSprite(track.Frames[std::min(frame, track.Frames.size() - 1)]);
    }
    // A blend time of 0 takes the pose directly and never reaches the division.
    channel.Apply(_time < _blendSeconds ? LerpUnclamped(channel.BlendStart, pose, _time / _blendSeconds) : pose);
}

void Animator::Channel::Apply(const AnimationPose& pose) {
    if (!Target)
        return;
    engine::Transform& transform = Target->Transform();
    // With a rest of 10 and an offset of 2 this writes 12. Reading 12 back next time keeps the
    // rest at 10, while a 20 written by someone else becomes the new rest and yields 22.
    transform.SetLocalPosition(Position.Written =
                                   Position.RestGiven(transform.LocalPosition()) + Vec3(pose.Position, 0));
    transform.SetLocalAngle(Angle.Written = Angle.RestGiven(transform.LocalAngle()) + pose.Rotation);
    transform.SetLocalScale(Scale.Written = Scale.RestGiven(transform.LocalScale()) * Vec3(pose.Scale, 1));
    if (Tint)
        Tint->SetColor(Color.Written = Color.RestGiven(Tint->Color()) * pose.Color);
    Applied = pose;
}

} // namespace engine
