#include "core/config/defines.h"

namespace core {

const EnvironmentData& EnvironmentData::ProductionEnv() {
  static const EnvironmentData production("production", DP_METAGAME_HOST, "", true);
  return production;
}

std::vector<EnvironmentData> EnvironmentData::AllEnvs() { return {ProductionEnv()}; }

std::string PercentEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  encoded.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
        c == '_' || c == '~') {
      encoded += c;
    } else {
      encoded += '%';
      encoded += kHex[byte >> 4];
      encoded += kHex[byte & 0x0F];
    }
  }
  return encoded;
}

std::string Defines::ReplayURL(std::string_view replay_id) {
  std::string url(replayBaseUrl);
  url.replace(url.find("{0}"), 3, PercentEncode(replay_id));
  return url;
}

std::string Defines::ShareReplayURL(std::string_view match_id, std::string_view player_id) {
  return std::string(socialShareURL) + "/replay?matchId=" + PercentEncode(match_id) +
         "&playerPublicId=" + PercentEncode(player_id);
}

std::string Defines::InviteURL(std::string_view player_id) {
  return std::string(socialShareURL) + "/invite?id=" + PercentEncode(player_id);
}

}  // namespace core
