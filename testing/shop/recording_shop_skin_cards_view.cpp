/*
 * Logs each call made on the skins view and then passes it on to the real view, so a test sees
 * both the calls and their effect. A line is written before the real work starts, so calls the
 * base makes back into these overrides land after it; Setup alone removes such nested lines.
 */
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
  // The comma goes before every id but the first, and an empty list gives "Setup()".
  for (size_t i = 0; i < cells.size(); ++i) line += (i == 0 ? "" : ",") + cells[i].cellId;
  calls.push_back(line + ")");
  // Setup clears first; that is not a call of the section's.
  const size_t recorded = calls.size();
  ShopSkinCardsView::Setup(cells);
  // With two earlier entries, Setup's own line makes `recorded` 3; a nested Clear adds a fourth,
  // and the resize cuts back to 3.
  calls.resize(recorded);
}

void RecordingShopSkinCardsView::SetDisabled(bool disabled) {
  calls.push_back(disabled ? "SetDisabled(true)" : "SetDisabled(false)");
  ShopSkinCardsView::SetDisabled(disabled);
}

void RecordingShopSkinCardsView::SetParent() {
  calls.push_back("SetParent");
  ShopSkinCardsView::SetParent();
}

void RecordingShopSkinCardsView::TransitionEnter(double delay, Action completion) {
  std::ostringstream line;
  // A stream prints 0.5 as "0.5", where std::to_string would give "0.500000" and break the
  // expected text.
  line << "TransitionEnter(" << delay << ")";
  calls.push_back(line.str());
  ShopSkinCardsView::TransitionEnter(delay, std::move(completion));
}

void RecordingShopSkinCardsView::Clear() {
  calls.push_back("Clear");
  ShopSkinCardsView::Clear();
}

}  // namespace testing_shop
