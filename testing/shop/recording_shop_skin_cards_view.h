#pragma once

// RecordingShopSkinCardsView stands in for the skins section's view, built
// by kRecordingShopSkinCardsViewBuilder (which RegisterRecordingShopTemplates
// registers): the real view, with real cards of the shop's card builder
// under its grid "RecordingSkinGrid", that also writes each call into
// `calls`: "Setup(red,blue)" (every record given),
// "SetDisabled(true)", "SetParent", "TransitionEnter(0.5)", "Clear".
// Frame-loop only.

#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/engine/world.h"
#include "ui/screens/shop/shop_skin_cards_view.h"

namespace testing_shop {

inline constexpr const char* kRecordingShopSkinCardsViewBuilder = "testing.ShopSkinCardsView";

void BuildRecordingShopSkinCardsView(engine::GameObject& root);

class RecordingShopSkinCardsView final : public shop::ShopSkinCardsView {
 public:
  void Setup(const std::vector<shop::ShopSkinCardsInfo>& cells) override;
  void SetDisabled(bool disabled) override;
  void SetParent() override;
  void TransitionEnter(double delay, Action completion) override;
  void Clear() override;

  std::vector<std::string> calls;
};

}  // namespace testing_shop
