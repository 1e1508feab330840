#include "metagame/models/player_config.h"

#include "metagame/models/json_reading.h"

namespace metagame {

void PlayerConfig::UpdateConfig(const core::Json& data) {
  // The getters' messages quote the values they refuse; these checks come first so that no message
  // can carry the token.
  if (!data.is_object()) throw core::JsonInvalidCastError("The player config file is not an object");
  const core::Json* hash = FindOptional(data, "hash");
  const core::Json* content = FindOptional(data, "content");
  if (content == nullptr) {
    if (hash != nullptr) SetHashFrom(*hash);
    return;
  }
  if (!content->is_object()) throw core::JsonInvalidCastError("Member content is not an object");
  int32_t decks = InitialDecksQty_;
  if (FindOptional(*content, "initialDecksQty") != nullptr) decks = core::Get<int32_t>(*content, "initialDecksQty");
  std::string token;
  if (const core::Json* value = FindOptional(*content, "pictureAccessToken")) {
    if (!value->is_string()) throw core::JsonInvalidCastError("Member pictureAccessToken is not a string");
    token = value->get<std::string>();
  }
  if (hash != nullptr) SetHashFrom(*hash);
  InitialDecksQty_ = decks;
  PictureAccessToken_ = std::move(token);
}

}  // namespace metagame
