#pragma once

// One large character card of the character deck screen's carousel, a cell
// of its recycling list: art on the character's colour, name, play style,
// description, gender, age, height and hand, level and copies towards the
// next one, the attribute rows (with the next level's gain when an upgrade
// is ready, the last level's values while the see-maximum control is held)
// and the actions: upgrade with its price, equip, compare. A card the player
// does not own is greyed (every image and text kLockedAlphaDrop fainter, the
// lock itself untouched) and names its unlock tour; the new tag leaves on an
// exit effect and the equipped tag slides in. The list reuses cards, so
// VisualSetup redraws everything from the card's record; each action is
// taken once until that redraw. CharacterDeckEventTrigger is the card's tap
// area. Frame-loop only.

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/gradient.h"
#include "platform/engine/material.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/recycling_list.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/widgets/animated_button.h"
#include "ui/framework/widgets/custom_rotated_gradient.h"
#include "ui/screens/economy/item_card_view.h"
#include "ui/screens/economy/upgradeable_attribute_view.h"
#include "ui/screens/team/character_button_view.h"
#include "ui/screens/team/character_deck_info.h"
#include "ui/screens/team/upgrade_card_view_controller.h"

namespace team {

class CharacterDeckViewScroll;

// The card's tap area: shrinks its element while pressed and tells the
// carousel of the release, so a tap on a card snaps the carousel too.
class CharacterDeckEventTrigger : public ui::Button {
 public:
  static constexpr float kPressedScale = 0.99f;

  // ---- Template fields ----
  engine::Weak<engine::GameObject> _shrinkElement;

  void OnPointerDown(ui::PointerEventData& data) override;
  void OnPointerUp(ui::PointerEventData& data) override;

 protected:
  void Start() override;

 private:
  engine::Weak<CharacterDeckViewScroll> _scroll;
};

class CharacterDeckCardView : public ui::RecyclingListCell {
 public:
  using IndexAction = std::function<void(int index)>;
  using Action = std::function<void()>;

  static constexpr float kLockedAlphaDrop = 0.2f;
  static constexpr engine::Color32 kLastLevelProgressColor{177, 87, 20, 255};

  // ---- Template fields ----
  engine::Weak<CharacterDeckEventTrigger> _tapArea;
  engine::Weak<engine::GameObject> _scalingElement;
  engine::Weak<ui::Image> _characterImage;
  engine::Weak<framework::widgets::CustomRotatedGradient> _gradientImage;
  engine::Weak<ui::Text> _nameText, _playStyleText, _descriptionText, _genderText, _ageText, _heightText, _handText,
      _levelText, _progressText, _lockTourText;
  std::vector<engine::Weak<economy::UpgradeableAttributeView>> _attributeRows;
  engine::Weak<HoldControl> _seeMaxButton;
  engine::Weak<ui::Text> _seeMaxLabel;
  engine::Weak<framework::widgets::AnimatedButton> _compareButton;
  engine::Weak<ui::Text> _compareLabel;
  engine::Weak<ui::Text> _maxLevelText;
  engine::Weak<CharacterButtonView> _characterButton;
  engine::Weak<ui::Image> _progressBar;
  engine::Weak<framework::widgets::CustomRotatedGradient> _progressBarGradient;
  engine::Gradient _progressNormal, _progressUpgradeReady, _progressLastLevel;
  engine::Weak<framework::widgets::AnimatedButton> _upgradeButton, _upgradeButtonDisabled, _upgradeButtonLastLevel;
  engine::Weak<ui::Text> _upgradeLabel, _upgradeDisabledLabel, _upgradeLastLevelLabel;
  engine::Weak<ui::Text> _upgradePriceText, _upgradeDisabledPriceText;
  engine::Weak<framework::widgets::AnimatedButton> _equipButton, _equipButtonDisabled;
  engine::Weak<ui::Image> _selectedImage;
  engine::Weak<ui::Text> _equipLabel, _equipDisabledLabel, _selectedLabel;
  engine::Weak<engine::GameObject> _lockElement;
  engine::Weak<economy::UpgradeTagView> _upgradeTag;
  engine::Weak<engine::GameObject> _upgradeGlow;
  engine::MaterialPtr _grayscaleMaterial;
  engine::Weak<engine::GameObject> _newTag;
  engine::Weak<engine::GameObject> _equippedTag;
  engine::Vector2 _equippedTagStart;
  engine::Weak<framework::effects::FxActionPlayer> _equippedTagEnter;
  engine::Weak<framework::effects::FxActionPlayer> _newTagExit;

  void Setup(CharacterDeckViewScroll& scroll, int index, CharacterDeckInfos records, IndexAction upgrade,
             IndexAction equip, IndexAction compare, IndexAction locked);
  void RefreshCellView() override;
  void DismissNewTag(Action completion, float delay, bool force);
  void EnterEquippedTag(Action completion);

  void OnUpgradeClick();
  void OnEquipClick();
  void OnCompareClick();
  void OnCardButtonClick();
  void OnPointerDownSeeMaxStats();
  void OnPointerUpSeeMaxStats();

  int Index() const { return _index; }
  bool IsDismissingNewTag() const { return _dismissingNewTag; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void VisualSetup(const CharacterDeckInfo& record);
  void SetupTags(const CharacterDeckInfo& record);
  void SetupAttributes(const CharacterDeckInfo& record);
  void SetupProgress(const CharacterDeckInfo& record);
  void SetupLook(const CharacterDeckInfo& record);
  void SetupFontSizes();
  CharacterDeckInfo* Record() const;

  struct Faded {
    engine::Weak<ui::Graphic> graphic;
    float alpha;
  };
  std::vector<Faded> _images, _texts;
  CharacterDeckInfos _records;
  int _index = -1;
  IndexAction _upgrade, _equip, _compare, _locked;
  engine::Weak<CharacterDeckViewScroll> _scroll;
  bool _dismissingNewTag = false;
  bool _clickInProgress = false;
};

}  // namespace team
