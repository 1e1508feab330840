/*
 * Builds the replay, share and invite addresses from the compiled-in bases, passing each id
 * through the percent encoder before it joins the text, and supplies the single production
 * environment.
 */
#include "core/config/defines.h"

#include "platform/encoding/percent_encoding.h"

namespace core {

const EnvironmentData& EnvironmentData::ProductionEnv() {
  // Built on the first call and kept, so the returned reference stays valid.
  static const EnvironmentData production("production", DP_METAGAME_HOST, "", true);
  return production;
}

std::vector<EnvironmentData> EnvironmentData::AllEnvs() { return {ProductionEnv()}; }

std::string PercentEncode(std::string_view text) { return encoding::PercentEncode(text); }

std::string Defines::ReplayURL(std::string_view replay_id) {
  std::string url(replayBaseUrl);
  // The hole "{0}" is three characters long, so "r9" turns "{0}.vrp" into "r9.vrp".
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
