#pragma once

// MatchLogViewCell is one match of the match-history list: the result and
// score, the tour and the match's age, both players with their trophies,
// their two best attributes and their decks (the player's mirrored), the
// coins and trophies the player gained, the replay and share buttons (only
// with replays enabled), and taps on the opponent's name and on the
// comparison area. Every Setup puts the default look back, so a cell reused
// after a tournament match shows a plain one; SetupTournament then gives a
// tournament match its header and background, and the tournament art, set
// through SetCustomization, its logo, name and gradients. The match's date
// is read as ISO-8601; an unreadable one shows no age. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "assets/items/asset_promise.h"
#include "assets/items/basic_item_assets_factory.h"
#include "assets/items/item_attribute_factory.h"
#include "assets/items/tournament_assets.h"
#include "core/clock.h"
#include "gameplay_data/attribute_identifier_type.h"
#include "gameplay_data/item_config_collection.h"
#include "metagame/models/battle_log_entry.h"
#include "platform/engine/color.h"
#include "platform/engine/game_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/recycling_list.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/widgets/custom_rotated_gradient.h"
#include "ui/screens/shared/asset_loader.h"
#include "ui/screens/social/better_attrib_info.h"
#include "ui/screens/social/match_log_deck_view.h"

namespace social {

using ITournamentCustomizable = assets::ICustomizable<std::shared_ptr<const assets::TournamentAssets>>;

// The actions a cell reports its taps through (any may be empty).
struct MatchLogActions {
  std::function<void(const std::string& replayUrl)> replay;
  std::function<void(const std::string& replayUrl)> share;
  std::function<void(const std::string& opponentId, const metagame::BattleLogEntry& entry, engine::GameObject& anchor)>
      opponent;
  std::function<void(const metagame::BattleLogEntry& entry)> compare;
  MatchLogDeckView::CardAction card;
};

// What a cell reads its entry through. REQUIRES: every reference and pointer outlives the cells set up with it.
struct MatchLogCellServices {
  std::shared_ptr<const gameplay_data::IItemConfigCollection> catalogue;
  assets::IBasicItemAssetFactory* itemAssets = nullptr;
  const assets::ItemAttributeFactory* attributeFactory = nullptr;
  const core::IClock* clock = nullptr;
  shared::AssetLoader* assetLoader = nullptr;
};

class MatchLogViewCell : public ui::RecyclingListCell, public ITournamentCustomizable {
 public:
  static constexpr engine::Color32 kVictoryColor{18, 195, 18, 255};

  struct Side {
    engine::Weak<ui::Text> name;
    engine::Weak<ui::Text> trophies;
    engine::Weak<engine::GameObject> trophyView;
    engine::Weak<engine::GameObject> forfeit;
    engine::Weak<MatchLogDeckView> deck;
    engine::Weak<ui::Image> attributeImage0;
    engine::Weak<ui::Text> attributeText0;
    engine::Weak<ui::Image> attributeImage1;
    engine::Weak<ui::Text> attributeText1;
  };
  struct AttributeSprites {
    std::optional<engine::Sprite> power, accuracy, speed, stamina, serve, forehand, backhand, volley;
  };

  // ---- Template fields ----
  // Tournament header.
  engine::Weak<engine::GameObject> _tournamentHeader;
  engine::Weak<ui::Text> _tournamentNameText;
  engine::Weak<framework::widgets::CustomRotatedGradient> _tournamentNameGradient;
  engine::Weak<engine::GameObject> _tournamentBackground;
  engine::Weak<framework::widgets::CustomRotatedGradient> _tournamentBackgroundGradient;
  engine::Weak<engine::GameObject> _genericTournamentBackground;
  engine::Weak<framework::widgets::CustomRotatedGradient> _headerGradient;
  engine::Weak<ui::Text> _tournamentResultText;
  engine::Weak<ui::Text> _tournamentScoreText;
  engine::Weak<ui::Image> _headerLogoImage;
  // Default header.
  engine::Weak<engine::GameObject> _defaultHeader;
  engine::Weak<ui::Image> _resultImage;
  engine::Weak<ui::Text> _resultText;
  engine::Weak<ui::Text> _scoreText;
  engine::Weak<ui::Text> _tourText;
  // The cell.
  engine::Weak<framework::widgets::CustomRotatedGradient> _backgroundGradient;
  engine::Weak<ui::Text> _dateText;
  engine::Weak<ui::Text> _coinsText;
  engine::Weak<ui::Text> _trophyChangeText;
  engine::Weak<ui::Button> _replayButton;
  engine::Weak<ui::Button> _shareButton;
  engine::Weak<ui::Button> _opponentNameButton;
  engine::Weak<ui::Button> _openStatsButton;
  engine::Weak<framework::effects::FxActionPlayer> _enterEffect;
  Side _player;
  Side _opponent;
  AttributeSprites _attributeSprites;

  void Setup(const metagame::BattleLogEntry& entry, bool replayEnabled, bool consumablesEnabled,
             const MatchLogCellServices& services, MatchLogActions actions);
  void SetupTournament(const metagame::BattleLogEntry& entry);
  // The tournament art: first the default, later the downloaded one (null: nothing changes).
  void SetCustomization(const std::shared_ptr<const assets::TournamentAssets>& assets) override;
  void TransitionEnter(double delay, std::function<void()> completion);

  // The taps of the template's buttons.
  void ReplayClicked();
  void ShareClicked();
  void OpponentClicked();
  void OpenStatsView();

  // "+{0:N0}" above 0, "{0:N0}" otherwise.
  static std::string SignedNumber(int32_t value);
  // The sprite the template gives `type`; none for a type without one.
  std::optional<engine::Sprite> AttributeSprite(gameplay_data::AttributeIdentifierType type) const;

  // ---- Test hooks ----
  const metagame::BattleLogEntry& Entry() const { return entry_; }

 protected:
  void Awake() override;

 private:
  void SetupSide(Side& side, const std::string& name, int32_t trophies,
                 const std::vector<metagame::BattleLogItem>& deck, bool opponent, bool consumablesEnabled,
                 const MatchLogCellServices& services, const MatchLogDeckView::CardAction& card);
  std::string AgeText(const std::string& createdAt, const core::IClock* clock);

  // Frame-loop state.
  metagame::BattleLogEntry entry_;
  shared::AssetLoader* assetLoader_ = nullptr;
  std::string replayUrl_;
  std::string opponentId_;
  MatchLogActions actions_;
};

}  // namespace social
