#pragma once

// Conversions between instants and Unix time. An instant's clock value is
// taken as it is, so a UTC instant gives Unix time. Divisions truncate toward
// zero, so an instant before 1970 one and a half seconds early is -1 s. Stateless.

#include <cstdint>

#include "core/json/json_object_extensions.h"

namespace core {

// Milliseconds from 1970-01-01 00:00:00 to `instant`, truncated toward zero.
int64_t ToMillis(DateTime instant);

// ToMillis(instant) / 1000, truncated toward zero.
int64_t ToEpoch(DateTime instant);

// 1970-01-01 00:00:00 UTC plus `seconds`. Seconds beyond the range an instant
// can hold (about 29000 years either side of 1970) give the earliest or latest
// instant instead of wrapping, since the value may come from outside.
DateTime FromEpoch(int64_t seconds);

}  // namespace core
