#pragma once

// PostToLaterFrame runs an action on a later frame of a world: in the first
// frame that starts after the call, after every LateUpdate (a post-late-update
// hook), never inside the call. Actions run in the order posted; one posted
// by a running action waits for the next frame. What asynchronous engine
// services (bundle loads, cached web requests) use to call back. Frame-loop
// only.

#include <functional>

namespace engine {

class World;

void PostToLaterFrame(World& world, std::function<void()> action);

}  // namespace engine
