#pragma once

// TournamentRewardView is the final place of a tournament and its bag: the
// place text, the bag's picture and its 3D model for that place, a glow and
// labels tinted with the tournament's colours (the default tournament's
// until its own arrive), and a claim button that raises ClaimClicked. A view
// without an enter effect completes its transitions at once.
// Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/items/asset_promise.h"
#include "assets/items/tournament_assets.h"
#include "platform/engine/color.h"
#include "platform/engine/event.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/view.h"
#include "ui/framework/widgets/ui_item_builders.h"

namespace tournaments {

class TournamentRewardView : public framework::RegularView,
                             public assets::ICustomizable<std::shared_ptr<const assets::TournamentAssets>> {
 public:
  using Action = std::function<void()>;
  using BagAssetsLookup = std::function<std::optional<assets::TournamentBagAssets>(int32_t rank)>;

  // ---- Template fields ----
  engine::Weak<ui::Text> _rank;
  engine::Weak<ui::Image> _glow;
  engine::Weak<ui::Image> _bagImage;
  engine::Weak<framework::widgets::UITournamentBagBuilder> _bag;
  std::vector<engine::Weak<ui::Text>> _toPaintLabels;
  engine::Weak<framework::effects::FxActionPlayer> _transitionEnter;
  engine::Weak<ui::Button> _claimButton;

  engine::Event<> ClaimClicked;

  void Setup(BagAssetsLookup getBagAssets) { _getBagAssets = std::move(getBagAssets); }
  // The place text, and the bag's picture and model for `rank`.
  void SetRank(int32_t rank, const std::string& rankText);
  // Glow: the reward glow's red, green and blue, its own alpha kept; labels: the reward label colour.
  void SetCustomization(const std::shared_ptr<const assets::TournamentAssets>& customization) override;
  void PaintLabels(engine::Color color);
  void ClickedClaim() { ClaimClicked.Raise(); }
  void AnimateBag();
  void TransitionEnter(Action onComplete);
  void TransitionExit(Action onComplete);

 protected:
  void Awake() override;

 private:
  // Frame-loop state.
  BagAssetsLookup _getBagAssets;
};

}  // namespace tournaments
