#pragma once

// Recording stand-ins of the shop's pieces, registered by
// RegisterRecordingShopTemplates together with the shop's own builders:
// - RecordingSectionTitle and RecordingSectionClockTitle are the title bars
//   the shop view creates (under the shop's title-bar builder names): each
//   writes its set-ups into `calls` ("Setup(TITLE|subtitle)", with
//   "+title colour" and "+subtitle colour" when given), shows the title
//   upper-cased in "SectionTitle", and is kRecordingTitleHeight high with
//   its pivot on its top edge; its entry effect is the popups'.
// - StandInSection is a catalogue section over StandInCell records (an id
//   and a name, shown in "StandInCellName"), built from its records on
//   SetupCells, whose taps it records in `used`; its view's grid is
//   "StandInGrid".
// - The skins section's view, RecordingShopSkinCardsView
//   (recording_shop_skin_cards_view.h). Frame-loop only.

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/world.h"
#include "platform/ui/text.h"
#include "ui/screens/shop/shop_section_title.h"
#include "ui/screens/shop/shop_section_view.h"

namespace testing_shop {

inline constexpr float kRecordingTitleHeight = 600.0f;
inline constexpr const char* kStandInSectionViewBuilder = "testing.StandInSectionView";
inline constexpr const char* kStandInCellBuilder = "testing.StandInCell";

void RegisterRecordingShopTemplates(engine::World& world);

class RecordingSectionTitle : public shop::ShopSectionTitle {
 public:
  void Setup(const std::string& title, const std::string& description, std::optional<engine::Color> titleColor,
             std::optional<engine::Color> descriptionColor) override;
  void SetupTitle(engine::Color, std::optional<engine::Sprite> picture) override;
  void SetupBackground(const engine::Gradient&) override { calls.push_back("SetupBackground"); }

  engine::Weak<ui::Text> _title;
  std::vector<std::string> calls;
};

class RecordingSectionClockTitle final : public shop::ShopSectionClockTitle {
 public:
  void Setup(const std::string& title, const std::string& description, std::optional<engine::Color> titleColor,
             std::optional<engine::Color> descriptionColor) override;
  void SetupTitle(engine::Color, std::optional<engine::Sprite>) override { calls.push_back("SetupTitle"); }
  void SetupBackground(const engine::Gradient&) override { calls.push_back("SetupBackground"); }
  void SetCountdown(std::function<std::string()> text) override { countdown = std::move(text); }

  std::function<std::string()> countdown;
  std::vector<std::string> calls;
};

struct StandInInfo {
  std::string cellId;
  std::string name;
};

class StandInCell final : public shop::ShopSectionCell<StandInInfo> {
 public:
  void SetupCell(const StandInInfo& info) override;

  engine::Weak<ui::Text> _name;
};

class StandInSectionView final : public shop::ShopSectionView<StandInCell, StandInInfo> {};

class StandInSection final : public shop::ShopSectionViewController<StandInSectionView, StandInInfo> {
 public:
  explicit StandInSection(engine::World& world, std::vector<StandInInfo> cells = {})
      : ShopSectionViewController(world, kStandInSectionViewBuilder), records(std::move(cells)) {}

  std::vector<StandInInfo> records;
  std::vector<std::string> used;

 protected:
  std::vector<StandInInfo> GetCellsInfo() override { return records; }
  void CellUsed(const StandInInfo& info) override { used.push_back(info.cellId); }
};

}  // namespace testing_shop
