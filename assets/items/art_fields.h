#pragma once

// The field kinds of the editor-filled art tables that have no engine type
// of their own: a picture that may be unset and a scene-object template by
// its builder's name. Value types.

#include <optional>
#include <string>

#include "platform/engine/sprite.h"

namespace assets {

// A sprite field; none when the asset sets no picture.
using SpriteField = std::optional<engine::Sprite>;
// A template field: the builder's name (engine::World::Instantiate); none when the asset sets no template.
using TemplateField = std::optional<std::string>;

}  // namespace assets
