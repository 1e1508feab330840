// The builders of the settings tab's templates and of the account-found popup's.

#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/social/account_sync_popup_view.h"
#include "ui/screens/social/settings_button_view.h"
#include "ui/screens/social/settings_context_menu_view.h"
#include "ui/screens/social/settings_view.h"
#include "ui/screens/social/view_templates.h"

namespace social {

namespace {

// Why these sizes: a full-width column of rows on the reference resolution (1125 x 2436).
constexpr engine::Vector2 kTabSize{1125.0f, 2000.0f};
// Narrower than the tab by 125 units and shorter by 100, which keeps the rows off its edges.
constexpr engine::Vector2 kRowsSize{1000.0f, 1900.0f};
constexpr engine::Vector2 kToggleSize{180.0f, 70.0f};
// On a 180 wide toggle, a 70 wide knob can move (180 - 70) / 2 = 55 units either way from the
// middle before it sticks out.
constexpr engine::Vector2 kKnobSize{70.0f, 60.0f};
constexpr engine::Vector2 kMenuPanelSize{800.0f, 1500.0f};
constexpr engine::Vector2 kAccountSyncPanelSize{940.0f, 900.0f};
// The two buttons stand at x = 210 and x = -210, so their centres are 420 apart and a width of 360
// leaves a gap of 60; a width above 420 would make them overlap.
constexpr engine::Vector2 kAccountSyncButtonSize{360.0f, 140.0f};

// An image that lets touches through to the button under it.
ui::Image* Picture(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                   engine::Vector2 size) {
  auto* image = shared::UiChild(parent, name, position, size)->AddComponent<ui::Image>();
  image->SetRaycastTarget(false);
  return image;
}

// Control and forced expansion are switched off in both directions, so the children keep the size
// their own template gives them and the layout just stacks them with the spacing.
ui::VerticalLayoutGroup* Column(engine::GameObject& holder, float spacing) {
  auto* layout = holder.AddComponent<ui::VerticalLayoutGroup>();
  layout->SetChildControlWidth(false);
  layout->SetChildControlHeight(false);
  layout->SetChildForceExpandWidth(false);
  layout->SetChildForceExpandHeight(false);
  layout->SetSpacing(spacing);
  return layout;
}

}  // namespace

// Makes the empty column only. The view is handed the row's builder, and the rows themselves are
// added later under the holder.
void BuildSettingsView(engine::GameObject& root) {
  shared::UiRect(root, kTabSize);
  auto* view = root.AddComponent<SettingsView>();
  engine::GameObject* rows = shared::UiChild(root, "SettingsRows", {0.0f, 0.0f}, kRowsSize);
  Column(*rows, kSettingsRowSpacing);
  view->_buttonHolder = rows;
  view->_buttonTemplate = kSettingsButtonViewBuilder;
}

// One template serves toggle, menu and plain button rows, so the parts of all three are built
// here. The object names are looked up by path in the tests, so renaming one breaks them.
void BuildSettingsButtonView(engine::GameObject& root) {
  shared::UiRect(root, kSettingsRowSize);
  auto* row = root.AddComponent<SettingsButtonView>();
  // What the player sees hangs under this body and not under the root, which is the object the
  // column places; the enter transition is given both.
  engine::GameObject* body = shared::UiChild(root, "SettingsRowBody", {0.0f, 0.0f}, kSettingsRowSize);
  framework::widgets::AnimatedButton* full = shared::UiButton(*body, "SettingsRowFull", {0.0f, 0.0f}, kSettingsRowSize);
  row->_btFull = full;
  // This is the full-row button's own image, so recolouring it for the disabled look changes the
  // row's background.
  row->_imVisual = full->GetGameObject().GetComponent<ui::Image>();
  row->_lbButtonText = shared::UiLabel(*body, "SettingsRowLabel", {-220.0f, 0.0f}, {520.0f, 80.0f});
  row->_lbOptionText = shared::UiLabel(*body, "SettingsRowOption", {240.0f, 0.0f}, {300.0f, 80.0f});
  row->_imgPath = Picture(*body, "SettingsRowArrow", {440.0f, 0.0f}, {50.0f, 50.0f});
  framework::widgets::AnimatedButton* toggle =
      shared::UiButton(*body, "SettingsRowToggle", {330.0f, 0.0f}, kToggleSize);
  row->_btToggle = toggle;
  row->_imgToggleBg = toggle->GetGameObject().GetComponent<ui::Image>();
  // The knob is a child of the toggle, so its position counts from the toggle and not from the
  // row. It starts at the off position.
  ui::Image* knob =
      Picture(toggle->GetGameObject(), "SettingsRowKnob", SettingsButtonView::kKnobOffPosition, kKnobSize);
  row->_imgToggleBt = knob;
  // Kept apart from the image because switching the toggle moves the knob, while the image carries
  // only its look.
  row->_rectToggleBt = ui::RectTransform::Of(knob->GetGameObject());
  row->_lbToggleText = shared::UiLabel(*body, "SettingsRowToggleText", {120.0f, 0.0f}, {220.0f, 80.0f});
  row->_transitionEnter = shared::AddPopupEnterTransition(root, *body, "SettingsRowEnter");
}

void BuildSettingsContextMenu(engine::GameObject& root) {
  shared::UiRect(root, {1125.0f, 2436.0f});
  auto* view = root.AddComponent<SettingsContextMenuView>();
  // The background covers the whole screen and is a button: tapping it closes the menu and applies
  // the marked option. It is added before the panel, so the panel comes after it in child order.
  framework::widgets::AnimatedButton* background =
      shared::UiButton(root, "SettingsMenuBackground", {0.0f, 0.0f}, {1125.0f, 2436.0f});
  background->GetGameObject().GetComponent<ui::Image>()->SetColor({0.0f, 0.0f, 0.0f, 0.6f});
  view->_background = background;
  engine::GameObject* panel = shared::UiChild(root, "SettingsMenuPanel", {0.0f, 0.0f}, kMenuPanelSize);
  view->_title = shared::UiLabel(*panel, "SettingsMenuTitle", {0.0f, 680.0f}, {700.0f, 100.0f});
  // The title spans y 630 to 730 and the options 590 down to -710, which leaves 40 units between
  // them and stays inside the panel's half height of 750.
  engine::GameObject* options = shared::UiChild(*panel, "SettingsMenuOptions", {0.0f, -60.0f}, {700.0f, 1300.0f});
  Column(*options, 0.0f);
  view->_buttonHolder = options;
  view->_optionTemplate = kSettingsContextMenuButtonViewBuilder;
}

void BuildSettingsContextMenuButtonView(engine::GameObject& root) {
  shared::UiRect(root, kSettingsMenuOptionSize);
  auto* option = root.AddComponent<SettingsContextMenuButtonView>();
  // The button is as large as the option, so a tap anywhere on it marks it.
  framework::widgets::AnimatedButton* button =
      shared::UiButton(root, "SettingsMenuOptionButton", {0.0f, 0.0f}, kSettingsMenuOptionSize);
  option->_button = button;
  ui::Image* image = button->GetGameObject().GetComponent<ui::Image>();
  // The separator under the option, kept only by the last one's template look.
  engine::Sprite separator;
  separator.name = "settings_menu_separator";
  // Options all start with the separator sprite; in a menu of two, the first ends up without it
  // and the second keeps it.
  image->SetSprite(separator);
  option->_buttonImage = image;
  option->_txTitle = shared::UiLabel(root, "SettingsMenuOptionText", {0.0f, 0.0f}, {560.0f, 80.0f});
  // The mark is a picture that ignores touches, so it does not take taps meant for the option's
  // button.
  option->_imgSelected = Picture(root, "SettingsMenuOptionMark", {300.0f, 0.0f}, {60.0f, 60.0f});
}

void BuildAccountSyncPopupView(engine::GameObject& root) {
  auto* view = root.AddComponent<AccountSyncPopupView>();
  engine::GameObject* panel = shared::UiChild(root, "AccountSyncPanel", {0.0f, 0.0f}, kAccountSyncPanelSize);
  // Gives the panel an image of its own behind the texts and buttons.
  panel->AddComponent<ui::Image>();
  view->_popupTitle = shared::UiLabel(*panel, "AccountSyncTitle", {0.0f, 330.0f}, {860.0f, 100.0f});
  view->_textMainMessage = shared::UiLabel(*panel, "AccountSyncMainMessage", {0.0f, 120.0f}, {860.0f, 200.0f});
  view->_textSubMessage = shared::UiLabel(*panel, "AccountSyncSubMessage", {0.0f, -80.0f}, {860.0f, 160.0f});
  // Confirm and cancel mirror each other around the panel's middle, with confirm on the right, so
  // moving one means moving the other.
  view->confirmButton = shared::UiButton(*panel, "AccountSyncConfirm", {210.0f, -320.0f}, kAccountSyncButtonSize);
  view->cancelButton = shared::UiButton(*panel, "AccountSyncCancel", {-210.0f, -320.0f}, kAccountSyncButtonSize);
  view->_transitionEnter = shared::AddPopupEnterTransition(root, *panel, "AccountSyncEnter");
}

}  // namespace social
