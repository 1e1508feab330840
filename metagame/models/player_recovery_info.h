#pragma once

// PlayerRecoveryInfo is an account found during account sync: its id, access
// token, name and trophies. An immutable value with no text form, so its token
// never reaches a log.

#include <cstdint>
#include <string>

namespace metagame {

class PlayerRecoveryInfo {
 public:
  PlayerRecoveryInfo(std::string player_id, std::string access_token, std::string name, int32_t trophies)
      : player_id_(std::move(player_id)),
        access_token_(std::move(access_token)),
        name_(std::move(name)),
        trophies_(trophies) {}

  const std::string& PlayerId() const { return player_id_; }
  const std::string& AccessToken() const { return access_token_; }
  const std::string& Name() const { return name_; }
  int32_t Trophies() const { return trophies_; }

 private:
  std::string player_id_;
  std::string access_token_;
  std::string name_;
  int32_t trophies_;
};

}  // namespace metagame
