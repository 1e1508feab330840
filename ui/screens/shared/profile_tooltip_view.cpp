/*
 * Opens a bubble beside a tapped row and closes it on a second tap or when the row drifts away.
 * Awake binds the buttons to member functions that look up the stored action at press time, so
 * Setup can be repeated without rebinding. CellClicked records the row and its position, which
 * Update compares with the row's current position.
 */
#include "ui/screens/shared/profile_tooltip_view.h"

#include <utility>

#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "ui/screens/shared/button_binding.h"
#include "ui/screens/shared/view_templates.h"

namespace shared {

namespace {

// Accepts null so that callers can pass the result of a weak handle straight in.
void SetActive(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

engine::GameObject* ObjectOf(const engine::Weak<ui::Button>& button) {
  return button ? &button->GetGameObject() : nullptr;
}

}  // namespace

void ProfileTooltipView::Awake() {
  BindPress(viewProfileButton.Get(), this, &ProfileTooltipView::ViewProfileClicked);
  BindPress(playButton.Get(), this, &ProfileTooltipView::PlayClicked);
}

void ProfileTooltipView::Setup(bool can_play, std::function<void()> play_action,
                               std::function<void()> view_profile_action) {
  // Both flags are taken before the moves below, after which the parameters no longer tell whether
  // an action was given.
  const bool has_profile = static_cast<bool>(view_profile_action);
  const bool has_play = static_cast<bool>(play_action);
  SetActive(ObjectOf(viewProfileButton), has_profile);
  SetActive(disabledViewProfileButton.Get(), !has_profile);
  SetActive(ObjectOf(playButton), has_play && can_play);
  SetActive(disabledPlayButton.Get(), has_play && !can_play);
  play_action_ = std::move(play_action);
  view_profile_action_ = std::move(view_profile_action);
}

bool ProfileTooltipView::CellClicked(engine::Transform& cell) {
  // The row stays remembered on this path, so without a call to Hide a third tap on it would land
  // here again and leave the bubble closed.
  if (parent_cell_.Get() == &cell.GetGameObject()) {
    SetDialogActive(false);
    return false;
  }
  parent_cell_ = &cell.GetGameObject();
  cell_position_ = cell.Position();
  if (engine::GameObject* bubble = dialog.Get()) {
    const ui::RectTransform* rect = ui::RectTransform::Of(*bubble);
    // Without a rect the width counts as 0 and the bubble opens on the row itself. With the built
    // bubble, a row at x 0 puts it at x 420.
    const float width = rect ? rect->Size().x : 0.0f;
    bubble->GetTransform().SetPosition(cell_position_ + engine::Vector3{width, 0.0f, 0.0f});
  }
  SetDialogActive(true);
  return true;
}

void ProfileTooltipView::Hide() {
  parent_cell_ = nullptr;
  SetDialogActive(false);
}

void ProfileTooltipView::ViewProfileClicked() {
  if (view_profile_action_) view_profile_action_();
}

void ProfileTooltipView::PlayClicked() {
  if (play_action_) play_action_();
}

bool ProfileTooltipView::IsOpen() const {
  const engine::GameObject* bubble = dialog.Get();
  // Both parts are checked because after a second tap the row is still remembered while the bubble
  // is inactive.
  return parent_cell_.Get() && bubble && bubble->ActiveSelf();
}

// Drift is measured from the position at opening, not from the last frame, so slow scrolling adds
// up. Exactly 5 units keeps the bubble open; 5.5 closes it.
void ProfileTooltipView::Update() {
  const engine::GameObject* cell = parent_cell_.Get();
  // Hide, not only the bubble: a later tap on the same row opens it again.
  if (cell && (cell->GetTransform().Position() - cell_position_).Magnitude() > kMaxCellDrift) Hide();
}

void ProfileTooltipView::SetDialogActive(bool active) { SetActive(dialog.Get(), active); }

ProfileTooltipView* BuildProfileTooltipView(engine::GameObject& parent) {
  // Why these sizes: a bubble of two buttons beside a ranking row.
  constexpr engine::Vector2 kBubbleSize{420.0f, 300.0f};
  constexpr engine::Vector2 kButtonSize{360.0f, 110.0f};
  // The view sits on this root rather than on the bubble, so closing the bubble does not
  // deactivate the object that holds the view.
  engine::GameObject* root = UiChild(parent, "ProfileTooltip", {0.0f, 0.0f}, {0.0f, 0.0f});
  engine::GameObject* bubble = UiChild(*root, "ProfileTooltipDialog", {0.0f, 0.0f}, kBubbleSize);
  bubble->AddComponent<ui::Image>();
  // Makes the part a live button and its greyed twin have in common. Only the live ones get a
  // ui::Button below; twins share a y because Setup never shows both.
  const auto button = [&](const char* name, float y) {
    engine::GameObject* object = UiChild(*bubble, name, {0.0f, y}, kButtonSize);
    object->AddComponent<ui::Image>();
    return object;
  };
  // Inactive while the fields are set, so that Awake finds the buttons.
  root->SetActive(false);
  auto* view = root->AddComponent<ProfileTooltipView>();
  view->dialog = bubble;
  view->viewProfileButton = button("ProfileTooltipViewProfile", 70.0f)->AddComponent<ui::Button>();
  view->disabledViewProfileButton = button("ProfileTooltipViewProfileDisabled", 70.0f);
  view->playButton = button("ProfileTooltipPlay", -70.0f)->AddComponent<ui::Button>();
  view->disabledPlayButton = button("ProfileTooltipPlayDisabled", -70.0f);
  // Closed before the root is activated, so nothing shows until the first CellClicked.
  bubble->SetActive(false);
  root->SetActive(true);
  return view;
}

}  // namespace shared
