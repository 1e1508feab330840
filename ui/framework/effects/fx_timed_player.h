#pragma once

// A template's timed step: an effect player on `host` with one action named
// `name` that scales `target` from full size to full size over `seconds`, so
// that it changes nothing on screen and only lasts. View builders use it
// where an effect's length matters and its look comes from the editor.
// Frame-loop only.

#include <string>

#include "platform/engine/game_object.h"
#include "ui/framework/effects/fx_action_player.h"

namespace framework::effects {

FxActionPlayer* AddTimedPlayer(engine::GameObject& host, engine::GameObject& target, const std::string& name,
                               double seconds);

}  // namespace framework::effects
