#pragma once

// What a round-end screen tells the player about the round just ended.

namespace tournaments {

enum class RoundEndState { Qualified = 0, Disqualified = 1, Final = 2 };

}  // namespace tournaments
