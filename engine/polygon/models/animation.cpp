// The animation clock: which two frames a sprite's model is between.
#include <algorithm>

#include "engine/polygon/models/mesh_model.h"
#include "engine/polygon/models/registry.h"
#include "engine/polygon/polyrend.h"

int32_t mdtims, omdtims;

namespace {

constexpr int64_t kOneFrame = 65536;

// The one defined last, when several start there.
const modelanim* animation_from(const MeshModel& model, int frame) {
    const auto found = std::find_if(model.animations.rbegin(), model.animations.rend(),
                                    [&](const modelanim& animation) { return animation.start_frame == frame; });
    return found == model.animations.rend() ? nullptr : &*found;
}

// How far an animation has come within its cycle, in 16.16 frames.
int64_t progress_of(const modelanim& animation, spriteextrec& clock) {
    // The product has 32 bits: when it wraps, or the clock has run backwards, the animation starts again.
    int32_t progress = (mdtims - clock.animstart) * animation.speed;
    if (progress < 0) {
        clock.animstart = mdtims;
        progress = 0;
    }

    // The start follows a cycle behind, so that the product stays small for as long as the sprite is watched.
    const int64_t cycle = (animation.end_frame - animation.start_frame + 1) * kOneFrame;
    if (progress >= 2 * cycle) clock.animstart += static_cast<int32_t>(cycle / animation.speed);

    return animation.flags & kAnimationHolds ? std::min<int64_t>(progress, cycle - kOneFrame) : progress % cycle;
}

}  // namespace

MeshPose updateanimation(const MeshModel& model, int base_frame, spriteextrec& clock) {
    const MeshPose at_rest = {base_frame, base_frame, 0};
    const modelanim* const animation = animation_from(model, base_frame);
    if (!animation) return at_rest;

    if (clock.animcur != base_frame || (clock.flags & kSpriteExtNoAnimation)) {
        clock.animcur = static_cast<int16_t>(base_frame);
        clock.animstart = mdtims;
        return at_rest;
    }
    if (animation->end_frame < animation->start_frame) return at_rest;

    const int64_t progress = progress_of(*animation, clock);
    const auto frame = static_cast<int32_t>(base_frame + progress / kOneFrame);
    const int32_t next_frame = frame < animation->end_frame ? frame + 1 : base_frame;
    return {frame, next_frame, static_cast<float>(progress % kOneFrame) / kOneFrame};
}
