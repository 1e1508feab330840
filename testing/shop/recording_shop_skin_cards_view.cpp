#include "testing/shop/recording_shop_skin_cards_view.h"

#include <sstream>
#include <utility>

#include "platform/ui/layout.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/shop/view_templates.h"

namespace testing_shop {

void BuildRecordingShopSkinCardsView(engine::GameObject& root) {
  shared::UiRect(root, {1125.0f, 500.0f});
  auto* view = root.AddComponent<RecordingShopSkinCardsView>();
  view->_cellTemplate = shop::kShopSkinCardsViewCellBuilder;
  engine::GameObject* grid = shared::UiChild(root, "RecordingSkinGrid", {0.0f, 0.0f}, {1125.0f, 500.0f});
  grid->AddComponent<ui::HorizontalLayoutGroup>();
  view->_gridLayout = grid;
}

void RecordingShopSkinCardsView::Setup(const std::vector<shop::ShopSkinCardsInfo>& cells) {
  std::string line = "Setup(";
  for (size_t i = 0; i < cells.size(); ++i) line += (i == 0 ? "" : ",") + cells[i].cellId;
  calls.push_back(line + ")");
  DestroyCards();
  for (const shop::ShopSkinCardsInfo& info : cells) {
    if (info.owned) continue;
    auto* card = GetWorld().Instantiate<shop::ShopSkinCardsViewCell>(_cellTemplate, &GetGameObject());
    if (!card) continue;
    card->SetupCell(info);
    card->SetLocked(!info.hasCharacter);
    _cards.emplace_back(card);
  }
}

void RecordingShopSkinCardsView::SetDisabled(bool disabled) {
  calls.push_back(disabled ? "SetDisabled(true)" : "SetDisabled(false)");
  for (shop::ShopSkinCardsViewCell* card : GetCellList()) card->SetLocked(disabled);
}

std::vector<shop::ShopSkinCardsViewCell*> RecordingShopSkinCardsView::GetCellList() const {
  std::vector<shop::ShopSkinCardsViewCell*> cards;
  for (const auto& weak : _cards) {
    if (shop::ShopSkinCardsViewCell* card = weak.Get()) cards.push_back(card);
  }
  return cards;
}

void RecordingShopSkinCardsView::SetParent() {
  calls.push_back("SetParent");
  engine::GameObject* grid = _gridLayout.Get();
  if (!grid) return;
  for (shop::ShopSkinCardsViewCell* card : GetCellList()) card->GetGameObject().SetParent(grid, false);
}

void RecordingShopSkinCardsView::TransitionEnter(double delay, Action completion) {
  std::ostringstream line;
  line << "TransitionEnter(" << delay << ")";
  calls.push_back(line.str());
  if (shop::ShopSectionTitle* title = _sectionTitle.Get()) title->TransitionEnter(nullptr);
  const std::vector<shop::ShopSkinCardsViewCell*> cards = GetCellList();
  for (shop::ShopSkinCardsViewCell* card : cards) {
    card->TransitionEnter(delay, cards.size() == 1 ? std::move(completion) : Action());
  }
}

void RecordingShopSkinCardsView::Clear() {
  calls.push_back("Clear");
  DestroyCards();
}

void RecordingShopSkinCardsView::DestroyCards() {
  for (shop::ShopSkinCardsViewCell* card : GetCellList()) GetWorld().Destroy(&card->GetGameObject());
  _cards.clear();
}

}  // namespace testing_shop
