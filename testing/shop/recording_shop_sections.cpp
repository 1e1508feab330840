/*
 * Builds the shop's title bars and a small catalogue section for tests, and writes down as text
 * what the bars are given. RegisterRecordingShopTemplates binds each build function to a builder
 * name, so it has to run before a view is created under one of those names. The section view in
 * turn carries the name of its cell's builder, so both must be registered in the same world. Once
 * built, each bar appends to its own `calls`, and the two bars share SetupLine for the wording.
 */
#include "testing/shop/recording_shop_sections.h"

#include <cctype>
#include <utility>

#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "testing/shop/recording_shop_skin_cards_view.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/shop/view_templates.h"

namespace testing_shop {

namespace {

// Notes only that a colour was given, not which one: "BAGS", "new" and a title colour alone give
// "Setup(BAGS|new)+title colour". The title is written as passed, so any change of case is up to
// the caller.
std::string SetupLine(const std::string& title, const std::string& description,
                      const std::optional<engine::Color>& titleColor,
                      const std::optional<engine::Color>& descriptionColor) {
  std::string line = "Setup(" + title + "|" + description + ")";
  if (titleColor) line += "+title colour";
  if (descriptionColor) line += "+subtitle colour";
  return line;
}

// A bar of kRecordingTitleHeight hanging from its top edge, with the popups' entry effect.
template <typename Title>
Title* BuildBar(engine::GameObject& root) {
  ui::RectTransform* rect = shared::UiRect(root, {1125.0f, kRecordingTitleHeight});
  rect->SetPivot({0.5f, 1.0f});
  // The rect and the layout element take the same constant, so the bar has one height whichever of
  // the two is read; change them together.
  auto* element = root.AddComponent<ui::LayoutElement>();
  element->SetPreferredHeight(kRecordingTitleHeight);
  auto* title = root.AddComponent<Title>();
  engine::GameObject* band = shared::UiChild(root, "SectionBand", {0.0f, 0.0f}, {1125.0f, 100.0f});
  band->AddComponent<ui::Image>();
  title->_transitionEnter = shared::AddPopupEnterTransition(root, *band, "SectionTitleEnter");
  return title;
}

void BuildTitle(engine::GameObject& root) {
  RecordingSectionTitle* title = BuildBar<RecordingSectionTitle>(root);
  title->_title = shared::UiLabel(root, "SectionTitle", {0.0f, -50.0f}, {800.0f, 60.0f});
}

// This bar gets no text label, so its title and description can be read back from `calls` alone.
void BuildClockTitle(engine::GameObject& root) { BuildBar<RecordingSectionClockTitle>(root); }

void BuildStandInSectionView(engine::GameObject& root) {
  shared::UiRect(root, {1125.0f, 400.0f});
  auto* view = root.AddComponent<StandInSectionView>();
  view->_cellTemplate = kStandInCellBuilder;
  engine::GameObject* grid = shared::UiChild(root, "StandInGrid", {0.0f, 0.0f}, {1125.0f, 400.0f});
  grid->AddComponent<ui::HorizontalLayoutGroup>();
  view->_gridLayout = grid;
}

void BuildStandInCell(engine::GameObject& root) {
  shared::UiRect(root, {200.0f, 300.0f});
  auto* cell = root.AddComponent<StandInCell>();
  cell->_name = shared::UiLabel(root, "StandInCellName", {0.0f, 0.0f}, {200.0f, 60.0f});
  engine::GameObject* face = shared::UiChild(root, "StandInCellFace", {0.0f, 0.0f}, {200.0f, 300.0f});
  // The listener holds the cell weakly, so a tap that arrives after the cell is gone does nothing.
  shared::AddButton(*face)->AddListener([weak = engine::Weak<StandInCell>(cell)] {
    if (auto* live = weak.Get()) live->Clicked();
  });
  cell->_transitionEnter = shared::AddPopupEnterTransition(root, *face, "StandInCellEnter");
}

}  // namespace

void RegisterRecordingShopTemplates(engine::World& world) {
  shop::RegisterViewBuilders(world);
  world.RegisterTemplate(shop::kShopSectionTitleBuilder, &BuildTitle);
  world.RegisterTemplate(shop::kShopSectionClockTitleBuilder, &BuildClockTitle);
  world.RegisterTemplate(kStandInSectionViewBuilder, &BuildStandInSectionView);
  world.RegisterTemplate(kStandInCellBuilder, &BuildStandInCell);
  world.RegisterTemplate(kRecordingShopSkinCardsViewBuilder, &BuildRecordingShopSkinCardsView);
}

void RecordingSectionTitle::Setup(const std::string& title, const std::string& description,
                                  std::optional<engine::Color> titleColor,
                                  std::optional<engine::Color> descriptionColor) {
  // The upper-cased copy goes to both the log and the label, so the title "Bags" is expected as
  // "BAGS" in either place; the description keeps its case.
  std::string upper = title;
  // The cast to unsigned char is needed because toupper is undefined for negative values other
  // than EOF, which bytes outside ASCII have where char is signed.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  calls.push_back(SetupLine(upper, description, titleColor, descriptionColor));
  // The call is already recorded by now, so a bar whose label is gone still logs it.
  if (ui::Text* text = _title.Get()) text->SetText(upper);
}

void RecordingSectionTitle::SetupTitle(engine::Color, std::optional<engine::Sprite> picture) {
  calls.push_back(picture ? "SetupTitle(picture)" : "SetupTitle");
}

void RecordingSectionClockTitle::Setup(const std::string& title, const std::string& description,
                                       std::optional<engine::Color> titleColor,
                                       std::optional<engine::Color> descriptionColor) {
  // Gives for example "ClockSetup(Bags|new)": the title keeps its case here, unlike on the plain
  // bar.
  calls.push_back("Clock" + SetupLine(title, description, titleColor, descriptionColor));
}

void StandInCell::SetupCell(const StandInInfo& info) {
  ShopSectionCell::SetupCell(info);
  if (ui::Text* text = _name.Get()) text->SetText(info.name);
}

}  // namespace testing_shop
