#pragma once

// PlayerOnlineStatus is a player's presence as the friends list and the
// ranking rows show it, with its wire texts. The text conversion is exact
// (case-sensitive) and never fails: any other text is Offline.

#include <string>
#include <string_view>

namespace metagame {

enum class PlayerOnlineStatus { Online = 0, Offline = 1, Playing = 2, Finding = 3 };

class PlayerOnlineStatusUtils {
 public:
  static constexpr std::string_view kOnline = "online";
  static constexpr std::string_view kOffline = "offline";
  static constexpr std::string_view kPlaying = "playing";
  static constexpr std::string_view kFinding = "finding";

  static PlayerOnlineStatus Convert(std::string_view text);
  // A value outside the four gives "offline".
  static std::string Convert(PlayerOnlineStatus status);
};

}  // namespace metagame
