#pragma once

// The event type of every subsystem above the platform layer.

#include "platform/engine/event.h"

namespace core {

using engine::Event;
using engine::Subscription;

}  // namespace core
