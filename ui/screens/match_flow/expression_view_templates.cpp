/*
 * Builds the object trees of the two bubbles, the two panel buttons and the whole emoji panel in
 * code, and stores the parts each view needs in its fields. RegisterExpressionViewBuilders ties
 * each build function to a template name, and the world runs it on a fresh root when that name is
 * instantiated. The panel builder also calls the two button builders directly for its template
 * buttons. Bubbles and panel are switched off as the last step, once their parts are in place.
 */
#include "ui/screens/match_flow/expression_view_templates.h"

#include <memory>

#include "platform/engine/material.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "ui/screens/match_flow/expression_bubbles.h"
#include "ui/screens/match_flow/gameplay_emoji_panel_view_controller.h"
#include "ui/screens/shared/view_templates.h"

namespace match_flow {

namespace {

// Shared by a bubble's root, its background and the speech panel, so these have equal size before
// a calculator scales them.
constexpr engine::Vector2 kBubbleSize{220.0f, 160.0f};
constexpr engine::Vector2 kEmojiButtonSize{120.0f, 120.0f};
constexpr engine::Vector2 kPhraseButtonSize{280.0f, 100.0f};

// Adds a child that has no graphic of its own and returns its rect, for parts that are only moved,
// turned or scaled.
ui::RectTransform* Rect(engine::GameObject& parent, const char* name, engine::Vector2 position, engine::Vector2 size) {
  return ui::RectTransform::Of(*shared::UiChild(parent, name, position, size));
}

ui::Image* ImageChild(engine::GameObject& parent, const char* name, engine::Vector2 position, engine::Vector2 size) {
  return shared::UiChild(parent, name, position, size)->AddComponent<ui::Image>();
}

}  // namespace

// The picture hangs under the background and so grows with it when the bubble is scaled; the
// triangle is a child of the root and keeps its own size. The offsets equal the defaults of
// EmojiBubbleSetup.
void BuildEmojiBubble(engine::GameObject& root) {
  ui::RectTransform* rect = shared::UiRect(root, kBubbleSize);
  auto* bubble = root.AddComponent<EmojiBubble>();
  bubble->_root = rect;
  bubble->_triangle = Rect(root, "EmojiBubbleTriangle", {-62.0f, -57.0f}, {40.0f, 40.0f});
  bubble->_background = Rect(root, "EmojiBubbleBackground", {21.0f, 6.7f}, kBubbleSize);
  bubble->_emoji =
      ImageChild(bubble->_background.Get()->GetGameObject(), "EmojiBubbleEmoji", {0.0f, 0.0f}, {120.0f, 120.0f});
  root.SetActive(false);
}

// Background and message are siblings inside the panel: scaling the panel resizes both, while a
// mirrored background leaves the text readable.
void BuildSpeechBubble(engine::GameObject& root) {
  ui::RectTransform* rect = shared::UiRect(root, kBubbleSize);
  auto* bubble = root.AddComponent<SpeechBubble>();
  bubble->_root = rect;
  bubble->_speechPanel = Rect(root, "SpeechBubblePanel", {0.0f, 0.0f}, kBubbleSize);
  engine::GameObject& panel = bubble->_speechPanel.Get()->GetGameObject();
  bubble->_background =
      ui::RectTransform::Of(ImageChild(panel, "SpeechBubbleBackground", {21.0f, 6.7f}, kBubbleSize)->GetGameObject());
  bubble->_message = shared::UiLabel(panel, "SpeechBubbleMessage", {40.0f, 30.0f}, {200.0f, 80.0f});
  root.SetActive(false);
}

void BuildEmojiButtonView(engine::GameObject& root) {
  shared::UiRect(root, kEmojiButtonSize);
  auto* view = root.AddComponent<EmojiButtonView>();
  view->_button = shared::UiButton(root, "EmojiButton", {0.0f, 0.0f}, kEmojiButtonSize);
  view->_emojiImage =
      ImageChild(view->_button.Get()->GetGameObject(), "EmojiButtonImage", {0.0f, 0.0f}, {100.0f, 100.0f});
  // The picture covers most of the button, 100 of 120 units each way, so it is kept from taking
  // pointer hits itself.
  view->_emojiImage.Get()->SetRaycastTarget(false);
  view->_materialGrayscale = std::make_shared<engine::Material>("UIGrayscale");
}

// The visible body is a child of the root. The grid positions the root, so the body can be shifted
// through _btTransform without the layout undoing it.
void BuildSpeechBubbleButtonView(engine::GameObject& root) {
  shared::UiRect(root, kPhraseButtonSize);
  auto* view = root.AddComponent<SpeechBubbleButtonView>();
  framework::widgets::AnimatedButton* body =
      shared::UiButton(root, "SpeechButtonBody", {0.0f, 0.0f}, kPhraseButtonSize);
  view->_button = body;
  view->_btTransform = &body->GetGameObject();
  // Relies on UiButton putting an Image on the button's own object; the panel's chat button and
  // block toggle depend on the same.
  view->_btBg = body->GetGameObject().GetComponent<ui::Image>();
  view->_message = shared::UiLabel(body->GetGameObject(), "SpeechButtonText", {0.0f, 0.0f}, kPhraseButtonSize);
}

void BuildGameplayEmojiPanelView(engine::GameObject& root) {
  // The root may come with or without a rect, so one is added only where it is absent.
  if (!ui::RectTransform::Of(root)) root.AddComponent<ui::RectTransform>();
  auto* view = root.AddComponent<GameplayEmojiPanelView>();

  framework::widgets::AnimatedButton* chat = shared::UiButton(root, "chatButton", {430.0f, -1000.0f}, {150.0f, 150.0f});
  view->_chatButton = chat;
  view->_chatButtonImage = chat->GetGameObject().GetComponent<ui::Image>();
  view->_chatButtonAnimation = shared::AddPopupEnterTransition(root, chat->GetGameObject(), "ChatButtonEnter");
  engine::GameObject* blocked =
      shared::UiChild(chat->GetGameObject(), "chatBlockedIcon", {50.0f, 50.0f}, {50.0f, 50.0f});
  // The icon starts hidden, as the chat is not shown as blocked until the view says so.
  blocked->SetActive(false);
  view->_chatBlockedIcon = blocked;

  engine::GameObject* panel = shared::UiChild(root, "emojiPanel", {0.0f, -400.0f}, {1000.0f, 900.0f});
  panel->AddComponent<ui::Image>();
  view->_panel = panel;
  view->_panelAnimation = shared::AddPopupEnterTransition(*panel, *panel, "EmojiPanelEnter");

  engine::GameObject* emojis = shared::UiChild(*panel, "emojiHolder", {0.0f, 250.0f}, {900.0f, 300.0f});
  emojis->AddComponent<ui::HorizontalLayoutGroup>();
  view->_panelEmojiHolder = emojis;
  engine::GameObject* emojiTemplate = shared::UiChild(*emojis, "emojiButtonTemplate", {0.0f, 0.0f}, kEmojiButtonSize);
  // Fills the template in place by a direct call, so the EmojiButtonView exists before the
  // GetComponent below asks for it.
  BuildEmojiButtonView(*emojiTemplate);
  view->_emojiButtonTemplate = emojiTemplate->GetComponent<EmojiButtonView>();
  // Holds the template name, not the function, so it resolves only in a world where
  // RegisterExpressionViewBuilders has run.
  view->_emojiButtonBuilder = kEmojiButtonBuilder;

  engine::GameObject* phrases = shared::UiChild(*panel, "speechHolder", {0.0f, -150.0f}, {900.0f, 450.0f});
  auto* grid = phrases->AddComponent<ui::GridLayoutGroup>();
  // Cells have the phrase button's size, and three columns take 3 * 280 = 840 of the holder's 900
  // units. A wider button or a fourth column would overflow it.
  grid->SetCellSize(kPhraseButtonSize);
  grid->SetConstraint(ui::GridLayoutGroup::Constraint::kFixedColumnCount);
  grid->SetConstraintCount(kEmojiPanelPhraseColumns);
  view->_panelSpeechBubbleHolder = phrases;
  view->_panelSpeechBubbleGrid = grid;
  engine::GameObject* phraseTemplate =
      shared::UiChild(*phrases, "speechButtonTemplate", {0.0f, 0.0f}, kPhraseButtonSize);
  BuildSpeechBubbleButtonView(*phraseTemplate);
  view->_speechBubbleButtonTemplate = phraseTemplate->GetComponent<SpeechBubbleButtonView>();
  view->_speechBubbleButtonBuilder = kSpeechBubbleButtonBuilder;

  framework::widgets::AnimatedButton* toggle =
      shared::UiButton(*panel, "blockToggle", {380.0f, 400.0f}, {120.0f, 60.0f});
  view->_blockButton = toggle;
  view->_btOnOff = toggle->GetGameObject().GetComponent<ui::Image>();
  view->_btToggleOnOff = Rect(toggle->GetGameObject(), "blockToggleKnob", {0.0f, -4.0f}, {50.0f, 50.0f});
  view->_colorBtOn = engine::Color32{76, 217, 100, 255}.ToColor();
  view->_colorBtOff = engine::Color32{142, 142, 147, 255}.ToColor();
  // Only the panel is closed. The chat button is a child of the root, so it stays visible and can
  // open the panel.
  panel->SetActive(false);
}

// Must run before any of these names is instantiated in the world.
void RegisterExpressionViewBuilders(engine::World& world) {
  world.RegisterTemplate(kEmojiBubbleBuilder, &BuildEmojiBubble);
  world.RegisterTemplate(kSpeechBubbleBuilder, &BuildSpeechBubble);
  world.RegisterTemplate(kGameplayEmojiPanelViewBuilder, &BuildGameplayEmojiPanelView);
  world.RegisterTemplate(kEmojiButtonBuilder, &BuildEmojiButtonView);
  world.RegisterTemplate(kSpeechBubbleButtonBuilder, &BuildSpeechBubbleButtonView);
}

}  // namespace match_flow
