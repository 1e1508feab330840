/*
 * Turns three stored facts, whether the tab is selected, which notification is set and whether a
 * badge is pending, into what the button shows. Select and Deselect paint the plain look first,
 * then hide or show the highlight, so a notification outlives a selection. Several paths write the
 * icon colour and the last write wins, which makes the order of calls inside a method matter. Each
 * template piece is looked up when it is used and skipped when it is gone.
 */
#include "ui/screens/main_hub/main_hub_tab_bar_item_view.h"

#include <string>
#include <utility>
#include <vector>

#include "core/logging/logger.h"
#include "metagame/models/metagame_utils.h"
#include "platform/engine/mathf.h"
#include "platform/ui/tween_shortcuts.h"

namespace main_hub {

namespace {

// Takes a bare object for notificationBackground, which refers to a GameObject directly; the
// overload below reaches the object through its component.
void SetActive(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

template <typename T>
void SetActive(const engine::Weak<T>& component, bool active) {
  if (T* c = component.Get()) c->GetGameObject().SetActive(active);
}

void Play(const engine::Weak<framework::effects::FxActionPlayer>& player) {
  if (framework::effects::FxActionPlayer* p = player.Get()) p->Play();
}

}  // namespace

void MainHubTabBarItemView::Setup(metagame::IMetagameLocalization& texts, std::optional<engine::Sprite> icon_sprite,
                                  std::string_view name, std::function<void()> callback) {
  // Runs first and reports every absent piece together, so the steps after it can skip quietly.
  LogMissingPieces();
  TabBarItemView::Setup(metagame::LocalizationExtensions::ToUpperLocalized(texts, name), std::move(callback));
  if (ui::Image* icon = imageIcon.Get()) icon->SetSprite(std::move(icon_sprite));
  // Only the alpha changes; the label keeps the red, green and blue of its template.
  if (ui::Text* label = labelName.Get()) label->SetColor(label->Color().WithAlpha(0.0f));
  SetIconColor(UNSELECTED_COLOR);
  // A duration of 0 places the icon at once, so a new button does not slide in.
  MoveImageRoot(tabUnSelectedImageAnchor, 0.0f);
  if (ui::CanvasGroup* group = selectedCanvasGroup.Get()) group->SetAlpha(0.0f);
}

void MainHubTabBarItemView::Select() {
  SetIconColor(SELECTED_COLOR);
  if (ui::Text* label = labelName.Get()) ui::TweenAlpha(*label, 1.0f, kSelectSeconds);
  MoveImageRoot(tabSelectedImageAnchor, kSelectSeconds);
  // The group switches at once, while the name and the icon take kSelectSeconds.
  if (ui::CanvasGroup* group = selectedCanvasGroup.Get()) group->SetAlpha(1.0f);
  isSelected = true;
  // Hides the highlight but keeps notificationType, which Deselect reads to show it again.
  if (notificationType != NotificationType::None) RemoveHighlight();
}

void MainHubTabBarItemView::Deselect() {
  SetIconColor(UNSELECTED_COLOR);
  if (ui::Text* label = labelName.Get()) ui::TweenAlpha(*label, 0.0f, kSelectSeconds);
  MoveImageRoot(tabUnSelectedImageAnchor, kSelectSeconds);
  if (ui::CanvasGroup* group = selectedCanvasGroup.Get()) group->SetAlpha(0.0f);
  isSelected = false;
  // Has to follow SetIconColor above: ShowHighlight sets HIGHLIGHTED_COLOR, which the unselected
  // colour would otherwise overwrite.
  if (notificationType != NotificationType::None) ShowHighlight();
}

// Text and sprite are updated even while a notification hides the badge, so DeactivateMessage only
// has to switch the object on.
void MainHubTabBarItemView::ActivateBadge(std::string text, BadgeType type) {
  shouldShowBadge = true;
  if (ui::Text* badge_text = textBadge.Get()) badge_text->SetText(std::move(text));
  if (ui::Image* badge = imageBadge.Get()) badge->SetSprite(type == BadgeType::Red ? imageBadgeRed : imageBadgeGreen);
  SetActive(imageBadge, notificationType == NotificationType::None);
}

void MainHubTabBarItemView::DeactivateBadge() {
  shouldShowBadge = false;
  SetActive(imageBadge, false);
}

void MainHubTabBarItemView::ActivateMessage(std::string text) {
  // Set before ShowHighlight, which reads the type to decide whether the message bubble appears.
  notificationType = NotificationType::Message;
  if (ui::Text* message = textMsg.Get()) message->SetText(std::move(text));
  if (!isSelected) ShowHighlight();
}

void MainHubTabBarItemView::ActivateHighlight() {
  // Replaces a message too: ShowHighlight then hides imageMsg, because the type is no longer
  // Message.
  notificationType = NotificationType::Highlight;
  if (!isSelected) ShowHighlight();
}

void MainHubTabBarItemView::DeactivateMessage() {
  notificationType = NotificationType::None;
  SetActive(imageBadge, shouldShowBadge);
  // ShowHighlight may have recoloured the icon and RemoveHighlight does not restore it, so the
  // colour is chosen again from isSelected.
  SetIconColor(isSelected ? SELECTED_COLOR : UNSELECTED_COLOR);
  RemoveHighlight();
}

void MainHubTabBarItemView::AnimateWidth(float width) {
  ui::LayoutElement* element = layoutElement.Get();
  // Returns before the Kill below: if a resize from 200 to 350 is passing 300 and 300 is asked
  // for, it still runs on to 350.
  if (!element || engine::mathf::Approximately(element->PreferredWidth(), width)) return;
  // Stops the earlier resize so that two tweens never write the same preferred size.
  sizeTween_.Kill();
  sizeTween_ = ui::TweenPreferredSize(*element, {width, 0.0f}, kWidthSeconds).SetEase(ui::Ease::kOutQuad);
}

void MainHubTabBarItemView::ShowHighlight() {
  SetActive(imageMsg, notificationType == NotificationType::Message);
  SetActive(imageBadge, false);
  SetIconColor(HIGHLIGHTED_COLOR);
  SetActive(notificationBackground.Get(), true);
  SetActive(notificationFade, true);
  Play(notificationFadeAnim);
  if (notificationType == NotificationType::Message) Play(animMsg);
}

// Leaves the icon colour, the badge and notificationType alone; callers settle those themselves.
void MainHubTabBarItemView::RemoveHighlight() {
  SetActive(notificationFade, false);
  SetActive(imageMsg, false);
  SetActive(notificationBackground.Get(), false);
}

void MainHubTabBarItemView::SetIconColor(engine::Color color) {
  if (ui::Image* icon = imageIcon.Get()) icon->SetColor(color);
}

void MainHubTabBarItemView::MoveImageRoot(const engine::Weak<ui::RectTransform>& anchor, float duration) {
  ui::RectTransform* root = imageRoot.Get();
  ui::RectTransform* target = anchor.Get();
  // Without the root or the anchor the icon stays where it is.
  if (!root || !target) return;
  if (duration <= 0.0f) {
    root->SetAnchoredPosition(target->AnchoredPosition());
  } else {
    ui::TweenAnchoredPosition(*root, target->AnchoredPosition(), duration);
  }
}

void MainHubTabBarItemView::LogMissingPieces() const {
  std::vector<std::string> missing;
  const auto check = [&](bool present, const char* piece) {
    if (!present) missing.emplace_back(piece);
  };
  check(labelName.Get(), "labelName");
  check(buttonClick.Get(), "buttonClick");
  check(imageIcon.Get(), "imageIcon");
  check(imageRoot.Get(), "imageRoot");
  check(selectedBackground.Get(), "selectedBackground");
  check(notificationBackground.Get(), "notificationBackground");
  check(notificationFade.Get(), "notificationFade");
  check(notificationFadeAnim.Get(), "notificationFadeAnim");
  check(selectedCanvasGroup.Get(), "selectedCanvasGroup");
  check(imageBadge.Get(), "imageBadge");
  check(textBadge.Get(), "textBadge");
  check(imageMsg.Get(), "imageMsg");
  check(textMsg.Get(), "textMsg");
  check(animMsg.Get(), "animMsg");
  check(tabSelectedImageAnchor.Get(), "tabSelectedImageAnchor");
  check(tabUnSelectedImageAnchor.Get(), "tabUnSelectedImageAnchor");
  check(layoutElement.Get(), "layoutElement");
  if (missing.empty()) return;
  std::string list;
  // The separator goes before each piece but the first, giving for example "labelName, imageIcon".
  for (const std::string& piece : missing) list += (list.empty() ? "" : ", ") + piece;
  core::Logger::LogError("Tab button {Name} lacks {Pieces}; they are skipped", Name(), list);
}

}  // namespace main_hub
