#pragma once
// The arena art's own RuntimeBatching and SimpleRotator, components of the
// arena scenes beside the metagame utilities' ones of the same names, with
// the same behaviour: RuntimeBatching merges what each of its `groupParents`
// holds into one static batch per group parent when it starts, SimpleRotator
// turns its object about `_axis` while running and restores its starting
// pose when stopped. Frame-loop only.
#include "assets/effects/runtime_batching.h"
#include "assets/effects/scene_motions.h"

namespace front_end {

class RuntimeBatching final : public effects::RuntimeBatching {};

class SimpleRotator final : public effects::SimpleRotator {};

}  // namespace front_end
