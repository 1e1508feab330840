#pragma once

// The player config: the number of decks a new player starts with and the
// access token that avatar-picture requests carry. The token is a secret: it
// never enters a log or an error message, not even when the file holds it in
// a wrong form. A failed update keeps what the config had. Main thread only.

#include <cstdint>
#include <string>

#include "core/json/json_object_extensions.h"
#include "core/metagame_config.h"

namespace metagame {

class IPlayerConfig {
 public:
  virtual ~IPlayerConfig() = default;
  virtual int32_t InitialDecksQty() const = 0;
  virtual const std::string& PictureAccessToken() const = 0;
};

class PlayerConfig final : public IPlayerConfig, public core::MetagameConfig {
 public:
  PlayerConfig() = default;

  // An absent "initialDecksQty" keeps the previous count; an absent or null "pictureAccessToken"
  // empties the token. Throws core::JsonError for a "content" that is not an object, an
  // unconvertible count, or a token that is not text; the config then keeps what it had.
  void UpdateConfig(const core::Json& data) override;

  int32_t InitialDecksQty() const override { return InitialDecksQty_; }
  void SetInitialDecksQty(int32_t value) { InitialDecksQty_ = value; }
  const std::string& PictureAccessToken() const override { return PictureAccessToken_; }
  void SetPictureAccessToken(std::string value) { PictureAccessToken_ = std::move(value); }

 private:
  std::string PictureAccessToken_;
  int32_t InitialDecksQty_ = 0;
};

}  // namespace metagame
