#pragma once

// RecordingShopSkinCardsView stands in for the skins section's view, built
// by kRecordingShopSkinCardsViewBuilder (which RegisterRecordingShopTemplates
// registers): it keeps the contract the section relies on, with real cards
// of the shop's card builder under its grid "RecordingSkinGrid", and writes
// each call into `calls`: "Setup(red,blue)" (every record given),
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
  // Destroys the cards, then one per record not owned, locked without its character.
  void Setup(const std::vector<shop::ShopSkinCardsInfo>& cells) override;
  void UpdateCells(const std::vector<shop::ShopSkinCardsInfo>& cells) override { Setup(cells); }
  void SetDisabled(bool disabled) override;
  std::vector<shop::ShopSkinCardsViewCell*> GetCellList() const override;
  void SetParent() override;
  void SetSectionTitle(shop::ShopSectionTitle* title) override { _sectionTitle = title; }
  shop::ShopSectionTitle* GetSectionTitle() const override { return _sectionTitle.Get(); }
  // The title's entry, then every card's; the completion only with exactly one card.
  void TransitionEnter(double delay, Action completion) override;
  int CardsDisplayed() const override { return static_cast<int>(GetCellList().size()); }
  void Clear() override;

  std::string _cellTemplate;
  engine::Weak<engine::GameObject> _gridLayout;
  std::vector<std::string> calls;

 private:
  void DestroyCards();

  std::vector<engine::Weak<shop::ShopSkinCardsViewCell>> _cards;
  engine::Weak<shop::ShopSectionTitle> _sectionTitle;
};

}  // namespace testing_shop
