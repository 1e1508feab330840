#pragma once

// The starter-character screen's view. CharacterSelectTutorialView holds the
// character cards (CharacterSelectCell), the background layers in the
// chosen character's colours (CharacterSelectGradientBackgrounds) and the
// description texts' fades. Tapping a card chooses it: the card plays its
// select effect, the others their unselect effect, and a background layer
// cross-fades to the card's gradient; tapping the chosen card again does
// nothing. NeutralSelect (a tap beside the cards) takes every card back to
// neutral, except while a background still fades. A chosen card's confirm
// button passes its character id to the confirm callback. The view template
// sets every reference; a missing one skips that piece. The effects' ends
// call back only while their players live, that is with the view.
// Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/items/asset_promise_usecase.h"
#include "assets/items/item_asset.h"
#include "metagame/models/metagame_localization.h"
#include "platform/engine/component.h"
#include "platform/engine/gradient.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/view.h"
#include "ui/framework/widgets/custom_rotated_gradient.h"

namespace onboarding {

using CharacterConfirmCallback = std::function<void(const std::string& characterId)>;

struct CharacterSelectOptionStruct {
  std::shared_ptr<const assets::CharacterItemAsset> characterItemAsset;
  assets::SpriteAsset characterImage;
};

enum class CharacterSelectCellState : int32_t { Unselected = 0, Selected = 1, Neutral = 2 };

class CharacterSelectCell : public engine::Component {
 public:
  // ---- Template fields ----
  engine::Weak<ui::Image> characterImage;
  engine::Weak<ui::Text> nameText;
  engine::Weak<ui::Text> descriptionText;
  engine::Weak<ui::Button> confirmButton;
  engine::Weak<framework::effects::FxActionPlayer> selectFromUnselected;
  engine::Weak<framework::effects::FxActionPlayer> selectFromNeutral;
  engine::Weak<framework::effects::FxActionPlayer> unselectFromSelected;
  engine::Weak<framework::effects::FxActionPlayer> unselectFromNeutral;
  engine::Weak<framework::effects::FxActionPlayer> neutralFromSelect;
  engine::Weak<framework::effects::FxActionPlayer> neutralFromUnselected;

  // Fills the card and makes it neutral (no effect played); the description
  // shows only with `showDescription`.
  void Setup(assets::SpriteAsset sprite, const std::string& name, const std::string& description,
             const std::string& characterId, engine::Gradient gradient, bool showDescription,
             CharacterConfirmCallback confirmClick);
  void SetupDescription(const std::string& text, bool show);
  // The confirm button shows at once.
  void Select();
  // The confirm button hides when the effect ends (at once without one).
  void Unselect();
  void Neutral();
  // Bound to the confirm button: the character id to the confirm callback.
  void OnConfirmClick();

  const engine::Gradient& CharacterGradient() const { return _characterGradient; }
  CharacterSelectCellState State() const { return _state; }
  const std::string& CharacterId() const { return _characterId; }
  bool ConfirmButtonActivated() const { return _confirmButtonActivated; }

 private:
  // Plays `player` (or ends at once without one), then shows the confirm button as it then stands.
  void PlayThenFollowConfirm(const engine::Weak<framework::effects::FxActionPlayer>& player);
  void ShowConfirmButton(bool show);

  std::string _characterId;
  bool _confirmButtonActivated = false;
  bool _showDescription = false;
  CharacterSelectCellState _state = CharacterSelectCellState::Neutral;
  CharacterConfirmCallback ConfirmClick;
  engine::Gradient _characterGradient;
  bool _confirmBound = false;
};

// One background layer. IsSelected: the layer shows the chosen character.
struct CharacterSelectGradientBackgrounds {
  engine::Weak<ui::RectTransform> BackgroundTransform;
  engine::Weak<framework::widgets::CustomRotatedGradient> CustomRotatedGradient;
  engine::Weak<framework::effects::FxActionPlayer> BackgroundFxPlayerFadeIn;
  engine::Weak<framework::effects::FxActionPlayer> BackgroundFxPlayerFadeOut;
  bool IsSelected = false;

  // `callback` runs when the fade ends (at once without its player).
  void FadeIn(std::function<void()> callback);
  void FadeOut(std::function<void()> callback = nullptr);
  bool IsPlaying() const;
};

class CharacterSelectTutorialView : public framework::RegularView {
 public:
  // ---- Template fields ----
  std::vector<engine::Weak<CharacterSelectCell>> cells;
  // Shared, so that a fade's end still finds its layer.
  std::vector<std::shared_ptr<CharacterSelectGradientBackgrounds>> backgrounds;
  engine::Weak<framework::effects::FxActionPlayer> descriptionFadeIn;
  engine::Weak<framework::effects::FxActionPlayer> descriptionFadeOut;

  // SetupCharacters, then SetupCallbacks.
  void Setup(metagame::IMetagameLocalization& texts, bool showDescriptions,
             const std::vector<CharacterSelectOptionStruct>& options, CharacterConfirmCallback confirmCallback,
             std::function<void()> clickCallback);
  // Cell i shows option i, for i below both counts; then no card is chosen.
  void SetupCharacters(metagame::IMetagameLocalization& texts, const std::vector<CharacterSelectOptionStruct>& options,
                       bool showDescriptions);
  void SetupCallbacks(CharacterConfirmCallback confirmCallback, std::function<void()> clickCallback);
  // Invoked by the template's controls.
  void OnCharClicked(int32_t index);
  void NeutralSelect();
  // A background's fade plays.
  bool IsAnimating() const;
  void OnConfirmClick(const std::string& characterId);

  // ---- Test hooks ----
  int32_t CurrentCharIndex() const { return _currentCharIndex; }
  bool NeutralState() const { return _neutralState; }
  bool TextShowing() const { return _textShowing; }

 private:
  int32_t NoCharacterIndex() const { return static_cast<int32_t>(cells.size()) + 1; }

  // Cells + 1 once set up: no character chosen.
  int32_t _currentCharIndex = -1;
  bool _neutralState = true;
  bool _textShowing = false;
  std::function<void()> _clickCallback;
  CharacterConfirmCallback _confirmCallback;
};

}  // namespace onboarding
