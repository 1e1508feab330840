#pragma once

// CapLevelView is the view of the cap-level popup: the character of the
// deck, a text naming the tour's cap level, one attribute bar per displayed
// attribute comparing its value under the cap (current) with its value
// without it (maximum), and three buttons that raise OpenedLineup, Continued
// and Closed. Its entrance and exit are one effect sequence, played forward
// to enter and in reverse to leave. A screen-canvas view (MainCanvasView);
// its template sets the fields. Its events' subscribers go with it when it is
// destroyed. Frame-loop only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "assets/items/item_attribute_data.h"
#include "core/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/main_canvas_view.h"

namespace framework::widgets {

class CapLevelView : public MainCanvasView {
 public:
  static constexpr const char* kDescriptionKey = "tour_cap_popup_description";

  // ---- Template fields ----
  engine::Weak<ui::Text> _description;
  engine::Weak<ui::Image> _character;
  // Receives the attribute bars.
  engine::Weak<engine::GameObject> _attributesHolder;
  // Template of one bar: an UpgradeableAttributeView on its root.
  std::string _attributePrefab;
  engine::Weak<effects::FxActionPlayer> _transitionEnter;

  // Raised by the three buttons.
  core::Event<> OpenedLineup;
  core::Event<> Continued;
  core::Event<> Closed;

  // The description: the localized "tour_cap_popup_description" with the cap
  // level as its only argument (the key itself without a localization).
  void SetCapLevel(int32_t capLevel);
  // The character image's sprite; none empties it.
  void SetCharacter(std::optional<engine::Sprite> sprite);
  // Replaces every bar under the holder with one per capped attribute, each
  // compared with the regular attribute of the same type (itself when the
  // regular list has none): current = capped, comparison = the capped delta
  // to regular, maximum = regular, normalised by the slowdown factor. Each
  // bar's tooltip opens on the popup's left. Nothing for an unknown bar
  // template (logged).
  void SetupAttributes(const std::vector<assets::ItemAttributeData>& cappedAttributes,
                       const std::vector<assets::ItemAttributeData>& regularAttributes, float slowdownFactor);
  // The sequence forward (enter) or in reverse (exit), with that delay and
  // completion action; without an effect player the action runs at once.
  void TransitionEnter(double delay, std::function<void()> action);
  void TransitionExit(double delay, std::function<void()> action);

  // Button handlers.
  void OnOpenLineupClicked() { OpenedLineup.Raise(); }
  void OnContinueClicked() { Continued.Raise(); }
  void OnCloseClicked() { Closed.Raise(); }

 protected:
  void OnDestroy() override;
};

}  // namespace framework::widgets
