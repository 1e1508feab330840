#pragma once

// The one rule both time servers of the trusted clock are held to (the HTTP time service and network time): an
// answer can be the current time where the build runs only from the build's date (core/config/build_date.h) to
// kPlausibleYearsAfterBuildDate years after it. Anything else is a server that lost its own clock (1970, an era
// misread) or a garbled answer, and validates nothing. Stateless; thread-safe (the network-time worker uses it).

#include <chrono>
#include <cstdint>
#include <string>

#include "core/config/build_date.h"

namespace services {

// Why 50 years: far longer than any build stays in players' hands, and far short of 2262, past which an instant of
// the system clock overflows.
inline constexpr int kPlausibleYearsAfterBuildDate = 50;
// Midnight UTC of the day kPlausibleYearsAfterBuildDate years after the build's date, in Unix seconds.
inline constexpr int64_t kLatestPlausibleUnixSeconds =
    std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::sys_days{core::kBuildDate + std::chrono::years{kPlausibleYearsAfterBuildDate}}.time_since_epoch())
        .count();
static_assert(kLatestPlausibleUnixSeconds <
                  std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::duration::max()).count(),
              "a plausible answer must fit an instant of the system clock");

// Why Unix `seconds` cannot be the current time, in words ("the time 1970-01-01 00:00:00 UTC is before the build's
// date 2026-12-31", "the year 3000 is past the build's date 2026-12-31 by more than 50 years"); empty when it can.
std::string ImplausibleCurrentTime(int64_t seconds);

}  // namespace services
