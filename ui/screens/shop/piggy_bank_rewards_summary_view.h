#pragma once

// PiggyBankRewardsSummaryView lays the piggy bank's rewards out as cells
// (SmallRewardView) in rows of kItemsPerRow: a cell goes into the first row
// with room, else into the last row. A reward of a type is drawn with that
// type's summary art (icon, title key, title gradient, amount format, one
// or two icons, title width); a type the art lacks is logged and gets no
// cell. Titles are localized upper case. From the seventh cell on, a
// positive `_manyElementsSpacing` becomes the rows' vertical spacing.
// SetRewardAmount rewrites the cell at index k (row k / 3, place k % 3),
// in the highlight colour or the normal one. Frame-loop only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/items/basic_item_assets_factory.h"
#include "assets/items/piggy_bank_assets.h"
#include "platform/engine/color.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/gradient.h"
#include "platform/engine/weak.h"
#include "platform/ui/layout.h"
#include "ui/screens/shop/piggy_bank_widgets.h"
#include "ui/screens/shop/small_reward_view.h"

namespace shop {

class PiggyBankRewardsSummaryView : public engine::Component, public IPiggyBankRewardsSummary {
 public:
  static constexpr int32_t ItemsPerRow = 3;
  // Why 6: two full rows fit the default spacing.
  static constexpr int32_t kManyElementsAbove = 6;

  // ---- Template fields ----
  // The builder of one cell.
  std::string _cellTemplate;
  int32_t _maxElements = 0;
  std::shared_ptr<const assets::PiggyBankAssets> _piggyBankAssets;
  bool _showTitle = false;
  engine::Color _amountColor = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
  engine::Color _amountColorHightlight = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
  float _manyElementsSpacing = 0.0f;
  // Hidden until they hold a cell.
  std::vector<engine::Weak<engine::GameObject>> _rows;
  // Optional.
  engine::Weak<engine::GameObject> _extraPrizesLabel;
  engine::Weak<ui::VerticalLayoutGroup> _vlg;

  // With the type's own icon and title key.
  void AddRewardOfType(const std::string& type, const std::optional<std::string>& subType, int32_t amount) override;
  // With the given icon and title key (a string's); none or empty: the type's own.
  void AddRewardOfType(const std::string& type, const std::optional<std::string>& subType, int32_t amount,
                       assets::SpritePromisePtr icon, const std::string& nameKey) override;
  void AddReward(const assets::SpritePromisePtr& icon, int32_t amount, bool formatReward, bool isSingleReward,
                 const std::string& titleKey, const engine::Gradient& titleGradient, int32_t expandedSize);
  // Nothing for an index without a cell.
  void SetRewardAmount(int32_t index, int32_t amount, bool formatReward, bool highlightAmount);
  // Places the extra-prizes label last in the next row, shown.
  void AddExtraPrizesLabel() override;
  // The first row with room, else the last; null without rows.
  engine::GameObject* GetNextRowTransform() const;

  int32_t ElementsCount() const override { return _elementsCount; }
  int32_t MaxElements() const override { return _maxElements; }

 private:
  const assets::PiggyBankSummaryAssets* FindAssets(const std::string& type) const;
  static std::vector<SmallRewardView*> CellsOf(const engine::GameObject& row);

  int32_t _elementsCount = 0;
};

}  // namespace shop
