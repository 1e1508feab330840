#pragma once

// TourInfoView is the tour information popup's view: the title, the cap
// description, the item-level texts, and one bag row per bag that the tour
// can win, instantiated from the row template under the rewards grid. The
// row is a later library's bag widget, seen here as IBagRewardRow on the
// template's root. Closing raises Closed. Frame-loop only.

#include <functional>
#include <string>
#include <vector>

#include "assets/items/art_fields.h"
#include "core/event.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/metagame_utils.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/main_canvas_view.h"

namespace main_hub {

// One bag row: the bag's art and how many cards, of which rarities, it holds.
class IBagRewardRow {
 public:
  virtual ~IBagRewardRow() = default;
  virtual void SetSprite(const assets::SpriteField& sprite) = 0;
  virtual void SetSummary(const metagame::BagSummary& summary) = 0;
};

class TourInfoView : public framework::MainCanvasView {
 public:
  static constexpr const char* kTitleKey = "tour_info_title";
  static constexpr const char* kCapDescriptionKey = "tour_info_cap_description";

  // ---- Template fields ----
  engine::Weak<ui::Text> _title;
  engine::Weak<ui::Text> _capDescription;
  std::vector<engine::Weak<ui::Text>> _itemsLevels;
  engine::Weak<engine::GameObject> _rewardsGrid;
  std::string _bagRowTemplate;
  engine::Weak<framework::effects::FxActionPlayer> _transitionEnter;

  // REQUIRES: `texts` outlives the view.
  void SetTexts(metagame::IMetagameLocalization& texts) { texts_ = &texts; }
  void SetTour(int32_t tourNumber);
  void SetCapLevel(int32_t capLevel);
  // A template without an IBagRewardRow on its root is logged; nothing is added.
  void AddBagReward(const assets::SpriteField& sprite, const metagame::BagSummary& summary);
  // Bound to the close control.
  void OnClose() { Closed.Raise(); }
  void TransitionEnter(double delay, std::function<void()> completion);
  void TransitionExit(double delay, std::function<void()> completion);

  core::Event<> Closed;

 protected:
  void OnDestroy() override {
    MainCanvasView::OnDestroy();
    Closed.Clear();
  }

 private:
  std::string Text(std::string_view key, int32_t value) const;

  metagame::IMetagameLocalization* texts_ = nullptr;
};

}  // namespace main_hub
