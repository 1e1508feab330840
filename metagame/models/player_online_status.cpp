#include "metagame/models/player_online_status.h"

namespace metagame {

PlayerOnlineStatus PlayerOnlineStatusUtils::Convert(std::string_view text) {
  if (text == kOnline) return PlayerOnlineStatus::Online;
  if (text == kPlaying) return PlayerOnlineStatus::Playing;
  if (text == kFinding) return PlayerOnlineStatus::Finding;
  return PlayerOnlineStatus::Offline;
}

std::string PlayerOnlineStatusUtils::Convert(PlayerOnlineStatus status) {
  switch (status) {
    case PlayerOnlineStatus::Online:
      return std::string(kOnline);
    case PlayerOnlineStatus::Playing:
      return std::string(kPlaying);
    case PlayerOnlineStatus::Finding:
      return std::string(kFinding);
    case PlayerOnlineStatus::Offline:
      break;
  }
  return std::string(kOffline);
}

}  // namespace metagame
