/*
 * Fills the in-match chat panel with emoji and phrase buttons and runs its opening, closing and
 * blocked look. The controller's Setup turns the catalogue into index-matched lists of sprites and
 * localized texts, and the view's SetContent makes a button for each entry, all sharing one choice
 * callback. A tap goes from the button through that callback to the owner and then to
 * DisablePanel. The shared state is _panelIsActive, which turns true when opening has finished and
 * false as soon as closing begins; the chat button, Back and the per-frame touch check all go by
 * it. Setup has to come before the first tap, since it installs the owner's callbacks.
 */
#include "ui/screens/match_flow/gameplay_emoji_panel_view_controller.h"

#include <cassert>

#include "platform/engine/input.h"
#include "platform/engine/world.h"
#include "platform/ui/event_system.h"
#include "ui/screens/shared/button_binding.h"

namespace match_flow {

namespace {

void SetSound(const engine::Weak<framework::widgets::AnimatedButton>& button, assets::ButtonSoundType type) {
  if (framework::widgets::AnimatedButton* b = button.Get()) b->SetOnClickSoundType(type);
}

// Replaces only the alpha and keeps the graphic's red, green and blue. A null graphic is skipped,
// so a template may leave the field unset.
void SetAlpha(ui::Graphic* graphic, float alpha) {
  if (graphic) graphic->SetColor(graphic->Color().WithAlpha(alpha));
}

// A copy of the template button under `holder`, or null when the builder makes none.
template <typename T>
T* CopyButton(engine::World& world, const std::string& builder, engine::GameObject* holder) {
  // Without a holder no copy is made at all; callers treat null as "skip this entry".
  if (!holder) return nullptr;
  return world.Instantiate<T>(builder, holder);
}

}  // namespace

// ---- EmojiButtonView ----

void EmojiButtonView::Awake() { shared::BindPress<EmojiButtonView>(_button.Get(), this, &EmojiButtonView::OnClick); }

// Leaves the enabled state alone: a new button starts enabled, and SetContent applies the blocked
// state afterwards through SetupMute.
void EmojiButtonView::Setup(const std::string& emojiId, const std::optional<engine::Sprite>& sprite,
                            Callback callback) {
  _emojiId = emojiId;
  _callback = std::move(callback);
  if (ui::Image* image = _emojiImage.Get()) image->SetSprite(sprite);
}

void EmojiButtonView::OnClick() {
  // Disable changes the look and the sound but leaves the press bound, so a tap on a disabled
  // button still arrives here and this flag is what stops it.
  if (_isEnabled && _callback) _callback(_emojiId);
}

void EmojiButtonView::Enable() {
  _isEnabled = true;
  // Null removes the grey material that Disable puts on the image.
  if (ui::Image* image = _emojiImage.Get()) image->SetMaterial(nullptr);
  SetSound(_button, assets::ButtonSoundType::kDefault);
}

void EmojiButtonView::Disable() {
  _isEnabled = false;
  if (ui::Image* image = _emojiImage.Get()) image->SetMaterial(_materialGrayscale);
  SetSound(_button, assets::ButtonSoundType::kBlocked);
}

// ---- SpeechBubbleButtonView ----

void SpeechBubbleButtonView::Awake() {
  shared::BindPress<SpeechBubbleButtonView>(_button.Get(), this, &SpeechBubbleButtonView::OnClick);
}

void SpeechBubbleButtonView::Setup(const std::string& messageId, const std::string& text, Callback callback) {
  _messageId = messageId;
  _callback = std::move(callback);
  if (ui::Text* message = _message.Get()) message->SetText(text);
}

// The shift adds to the current position instead of setting it, so two calls with -25 would move
// the button by -50. SetContent calls it once on each fresh copy.
void SpeechBubbleButtonView::SetupOffset(float offset) {
  if (engine::GameObject* moved = _btTransform.Get()) {
    engine::Transform& transform = moved->GetTransform();
    engine::Vector3 position = transform.LocalPosition();
    position.x += offset;
    transform.SetLocalPosition(position);
  }
}

void SpeechBubbleButtonView::OnClick() {
  if (_isEnabled && _callback) _callback(_messageId);
}

void SpeechBubbleButtonView::Enable() {
  _isEnabled = true;
  SetAlpha(_message.Get(), 1.0f);
  SetAlpha(_btBg.Get(), 1.0f);
  SetSound(_button, assets::ButtonSoundType::kDefault);
}

// The alphas are fixed values, not factors, so disabling twice does not fade the button further,
// and Enable restores both to 1.
void SpeechBubbleButtonView::Disable() {
  _isEnabled = false;
  SetAlpha(_message.Get(), kDisabledTextAlpha);
  SetAlpha(_btBg.Get(), kDisabledBackgroundAlpha);
  SetSound(_button, assets::ButtonSoundType::kBlocked);
}

// ---- GameplayEmojiPanelView ----

void GameplayEmojiPanelView::Awake() {
  MainCanvasView::Awake();
  shared::BindPress<GameplayEmojiPanelView>(_chatButton.Get(), this, &GameplayEmojiPanelView::OnChatButtonClick);
  shared::BindPress<GameplayEmojiPanelView>(_blockButton.Get(), this, &GameplayEmojiPanelView::OnBlockButtonClick);
}

void GameplayEmojiPanelView::SetContent(const std::vector<assets::EmojiData>& emojis,
                                        const std::vector<std::optional<engine::Sprite>>& sprites,
                                        const std::vector<assets::SpeechBubbleData>& phrases,
                                        const std::vector<std::string>& texts, MessageCallback messageCallback,
                                        bool muted, Action muteCallback) {
  // The loops below read sprites[i] and texts[i] by the index of the emoji or phrase. The assert
  // vanishes under NDEBUG, so the caller has to keep the lengths equal.
  assert(sprites.size() == emojis.size() && texts.size() == phrases.size());
  ClearButtons();
  engine::World& world = GetWorld();
  const engine::Weak<GameplayEmojiPanelView> self(this);
  // Each button gets its own copy of this closure. The view is held weakly and looked up only
  // after the owner's callback has run, because that callback may take the view down.
  const auto choose = [self, messageCallback](const std::string& id) {
    if (messageCallback) messageCallback(id);
    if (GameplayEmojiPanelView* view = self.Get()) view->DisablePanel();
  };

  for (size_t i = 0; i < emojis.size(); ++i) {
    auto* button = CopyButton<EmojiButtonView>(world, _emojiButtonBuilder, _panelEmojiHolder.Get());
    // A skipped entry does not shift the others, as `i` still advances and later buttons keep
    // their own sprite. Positions in _emojiButtons then no longer match catalogue positions.
    if (!button) continue;
    button->Setup(emojis[i].emojiId, sprites[i], choose);
    _emojiButtons.emplace_back(button);
  }
  // The template lies inside the view, so left active it would show as an extra button without an
  // identifier or callback.
  if (EmojiButtonView* buttonTemplate = _emojiButtonTemplate.Get()) buttonTemplate->GetGameObject().SetActive(false);

  const ui::GridLayoutGroup* grid = _panelSpeechBubbleGrid.Get();
  // Taking the column count from the layout keeps the row shift in step with the grid. Without a
  // grid each phrase counts as a row of its own.
  const int columns = grid ? grid->ConstraintCount() : 1;
  for (size_t i = 0; i < phrases.size(); ++i) {
    auto* button =
        CopyButton<SpeechBubbleButtonView>(world, _speechBubbleButtonBuilder, _panelSpeechBubbleHolder.Get());
    if (!button) continue;
    button->Setup(phrases[i].messageId, texts[i], choose);
    // The division is done in integers before the conversion, which gives whole rows. With 3
    // columns, phrase 4 is in row 1 and moves by -25, and phrase 6 is in row 2 and moves by -50.
    const auto row = static_cast<float>(static_cast<int>(i) / columns);
    button->SetupOffset(row * -SpeechGridRowOffset);
    _speechButtons.emplace_back(button);
  }
  if (SpeechBubbleButtonView* buttonTemplate = _speechBubbleButtonTemplate.Get()) {
    buttonTemplate->GetGameObject().SetActive(false);
  }

  _muteCallback = std::move(muteCallback);
  // Comes after both loops because it walks the button lists; buttons added later would miss the
  // blocked state.
  SetupMute(muted);
  if (engine::GameObject* panel = _panel.Get()) panel->SetActive(false);
}

// Buttons that are already gone read as null and are skipped. Both lists are emptied afterwards,
// so the next fill starts from index 0.
void GameplayEmojiPanelView::ClearButtons() {
  // A second fill replaces the first one's buttons, so no stale callback stays reachable.
  for (const auto& button : _emojiButtons) {
    if (EmojiButtonView* b = button.Get()) GetWorld().Destroy(&b->GetGameObject());
  }
  for (const auto& button : _speechButtons) {
    if (SpeechBubbleButtonView* b = button.Get()) GetWorld().Destroy(&b->GetGameObject());
  }
  _emojiButtons.clear();
  _speechButtons.clear();
}

// Sets the whole look from `muted` without comparing it to the old state, so repeating a value is
// harmless. It does not call the mute callback.
void GameplayEmojiPanelView::SetupMute(bool muted) {
  _chatBlocked = muted;
  if (ui::Image* track = _btOnOff.Get()) track->SetColor(muted ? _colorBtOff : _colorBtOn);
  if (ui::RectTransform* knob = _btToggleOnOff.Get()) {
    // Anchors and pivot share one point, so the knob sits against the left edge when muted (x = 0)
    // and against the right edge when not (x = 1), whatever the track's width.
    const engine::Vector2 side = muted ? engine::Vector2{0.0f, 0.5f} : engine::Vector2{1.0f, 0.5f};
    knob->SetAnchorMin(side);
    knob->SetAnchorMax(side);
    knob->SetPivot(side);
    // The position is measured from the anchors to the pivot, so it is set after them; the same
    // offset then serves both sides.
    knob->SetAnchoredPosition(kKnobPosition);
  }
  for (const auto& button : _emojiButtons) {
    if (EmojiButtonView* b = button.Get()) muted ? b->Disable() : b->Enable();
  }
  for (const auto& button : _speechButtons) {
    if (SpeechBubbleButtonView* b = button.Get()) muted ? b->Disable() : b->Enable();
  }
  if (engine::GameObject* icon = _chatBlockedIcon.Get()) icon->SetActive(muted);
}

void GameplayEmojiPanelView::DisplayEmojiPanelView() {
  if (framework::effects::FxActionPlayer* animation = _chatButtonAnimation.Get()) animation->Play(0.0);
}

void GameplayEmojiPanelView::HideEmojiPanelView() {
  if (framework::effects::FxActionPlayer* animation = _chatButtonAnimation.Get()) animation->PlayReverse(0.0);
  if (_panelIsActive) DisablePanel();
}

void GameplayEmojiPanelView::OnChatButtonClick() {
  // While the panel is still opening the flag is false, so a second tap goes to EnablePanel and
  // plays the opening from the start instead of closing.
  if (_panelIsActive) {
    DisablePanel();
  } else {
    EnablePanel();
  }
}

void GameplayEmojiPanelView::OnBlockButtonClick() {
  // Runs before the flip, so an owner that reads ChatBlocked inside the callback sees the old
  // state. The flip then starts from the view's own flag, not from an answer by the owner.
  if (_muteCallback) _muteCallback();
  SetupMute(!_chatBlocked);
}

void GameplayEmojiPanelView::OnBackPressed() {
  // Without the check, Back on a closed panel would play the closing effect again.
  if (_panelIsActive) DisablePanel();
}

void GameplayEmojiPanelView::EnablePanel() {
  _touchTime = 0.0f;
  // The panel object is activated before its effect starts, so it is visible throughout the
  // opening, while PanelIsActive still reports false.
  if (engine::GameObject* panel = _panel.Get()) panel->SetActive(true);
  const engine::Weak<GameplayEmojiPanelView> self(this);
  // The effect may end after the view has been destroyed, hence the weak handle. Without an effect
  // player the same closure runs at once.
  const auto opened = [self] {
    if (GameplayEmojiPanelView* view = self.Get()) view->_panelIsActive = true;
  };
  if (framework::effects::FxActionPlayer* animation = _panelAnimation.Get()) {
    animation->Play(0.0, opened);
  } else {
    opened();
  }
  if (ui::Image* image = _chatButtonImage.Get()) image->SetColor(kChatButtonOpenColor);
}

void GameplayEmojiPanelView::DisablePanel() {
  // Cleared at the start of closing, so Update and Back ignore the panel while the effect is still
  // running. The object itself is hidden only by `closed`, at the effect's end.
  _panelIsActive = false;
  _touchTime = 0.0f;
  const engine::Weak<engine::GameObject> panel = _panel;
  const auto closed = [panel] {
    if (engine::GameObject* object = panel.Get()) object->SetActive(false);
  };
  if (framework::effects::FxActionPlayer* animation = _panelAnimation.Get()) {
    if (animation->IsPlaying()) animation->Complete();
    animation->PlayReverse(0.0, closed);
  } else {
    closed();
  }
  if (ui::Image* image = _chatButtonImage.Get()) image->SetColor(engine::Color::White());
}

// Looks through all hits, not just the first, so something lying over the panel does not turn a
// touch into an outside one. The test covers the whole view, not only _panel.
bool GameplayEmojiPanelView::UIClick(engine::Vector2 screen) const {
  const ui::EventSystem* events = ui::EventSystem::Current(GetWorld());
  if (!events) return false;
  const engine::GameObject& own = GetGameObject();
  for (const ui::RaycastResult& hit : events->RaycastAll(screen)) {
    if (hit.game_object && (hit.game_object == &own || hit.game_object->IsChildOf(own))) return true;
  }
  return false;
}

void GameplayEmojiPanelView::Update() {
  const engine::Input& input = GetWorld().GetInput();
  for (int i = 0; i < input.TouchCount(); ++i) {
    // Checked again for each touch because an earlier one in the same frame may have closed the
    // panel; the remaining touches then add nothing to the time that was just reset.
    if (!_panelIsActive) return;
    // The primary pointer decides for every touch.
    if (UIClick(input.GetTouch(0).position)) continue;
    // With frames of 0.016 s, one outside touch reaches 0.016 in the first frame and 0.032 in the
    // second, which closes the panel. Two outside touches reach 0.032 within a single frame.
    _touchTime += GetWorld().GetTime().DeltaTime();
    if (_touchTime > kOutsideTouchSeconds) DisablePanel();
  }
}

// ---- GameplayEmojiPanelViewController ----

GameplayEmojiPanelViewController::GameplayEmojiPanelViewController(
    engine::World& world, const std::string& viewTemplate,
    std::shared_ptr<const assets::EmojiAssetsCollection> emojiAssetsCollection,
    std::shared_ptr<const assets::EmojiAssetsFactory> emojiAssetsFactory, metagame::IMetagameLocalization& texts)
    : ViewControllerImplementation<GameplayEmojiPanelView>(world, viewTemplate),
      _emojiAssetsCollection(std::move(emojiAssetsCollection)),
      _emojiAssetsFactory(std::move(emojiAssetsFactory)),
      _texts(texts) {
  // Setup uses both without a null check.
  assert(_emojiAssetsCollection && _emojiAssetsFactory);
}

void GameplayEmojiPanelViewController::Setup(std::function<void(const std::string&)> messageCallback,
                                             std::function<void()> muteCallback, bool muted) {
  const std::vector<assets::EmojiData>& emojis = _emojiAssetsCollection->GetAllEmojiData();
  std::vector<std::optional<engine::Sprite>> sprites;
  sprites.reserve(emojis.size());
  // One entry is added per emoji whatever the factory returns, so the list keeps the length and
  // order that SetContent requires.
  for (const assets::EmojiData& emoji : emojis) sprites.push_back(_emojiAssetsFactory->GetEmojiSprite(emoji.emojiId));
  const std::vector<assets::SpeechBubbleData>& phrases = _emojiAssetsCollection->GetAllSpeechBubbleData();
  std::vector<std::string> texts;
  texts.reserve(phrases.size());
  for (const assets::SpeechBubbleData& phrase : phrases) {
    texts.push_back(_texts.GetLocalizedString(phrase.messageLocalizationKey, {}));
  }
  // When the view no longer exists, the lists and both callbacks are simply dropped.
  if (GameplayEmojiPanelView* view = TView()) {
    view->SetContent(emojis, sprites, phrases, texts, std::move(messageCallback), muted, std::move(muteCallback));
  }
}

// Shows only the chat button's appearance; the panel stays closed until that button is tapped.
void GameplayEmojiPanelViewController::Present() {
  if (GameplayEmojiPanelView* view = TView()) view->DisplayEmojiPanelView();
}

void GameplayEmojiPanelViewController::Back() {
  if (GameplayEmojiPanelView* view = TView()) view->OnBackPressed();
}

}  // namespace match_flow
