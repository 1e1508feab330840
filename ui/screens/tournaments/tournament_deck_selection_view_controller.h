#pragma once

// TournamentDeckSelectionViewController is the screen on which the player picks the deck for tournament matches:
// one TournamentCharacterDeckCard per unlocked deck, each computed with the items capped at the tournament's level
// cap, the active deck marked. A tap on a card moves the mark, centres the card (the last one aligns to the end),
// and equips that deck at once; a button leads to the hub's deck tab through the opener's action. The list is built
// once in Setup and follows no later change of the inventory. TournamentDeckSelectionView is its full-screen view and
// the list's data source. Frame-loop only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "assets/items/basic_item_assets_factory.h"
#include "assets/items/item_attribute_factory.h"
#include "core/event.h"
#include "metagame/caches/inventory_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/clients/player_client.h"
#include "metagame/models/metagame_localization.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/ui/recycling_list.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/tournaments/tournament_character_deck_card.h"

namespace tournaments {

class TournamentDeckSelectionView : public framework::MainCanvasView, public ui::IRecyclingListDelegate {
 public:
  using Action = std::function<void()>;

  // Why these: a jump eases out over half a second and centres the card; the last card aligns to the list's end.
  static constexpr float kJumpSeconds = 0.5f;
  static constexpr float kCentredOffset = 0.5f;
  static constexpr float kLastDeckOffset = 1.0f;

  // ---- Template fields ----
  engine::Weak<ui::RecyclingList> _deckScroller;
  // The builder of a card (a TournamentCharacterDeckCard on its root).
  std::string _cardTemplate;
  engine::Weak<framework::effects::FxActionPlayer> _transitionEnter;
  engine::Weak<engine::GameObject> _tournamentCap;
  engine::Weak<ui::Button> _closeButton;
  engine::Weak<ui::Button> _openDeckButton;

  // Keeps the decks and the factor, shows the level-cap badge and reloads the list. REQUIRES: `texts` outlives the
  // view.
  void SetupData(std::vector<TournamentDeckInfo> decks, float slowdownFactor, metagame::IMetagameLocalization& texts);
  std::vector<TournamentDeckInfo>& Decks() { return _decks; }
  // Drops every listener of the three events.
  void Clear();
  void OpenDeckClicked() { OnOpenDeck.Raise(); }
  void CloseClicked() { OnClose.Raise(); }
  // The enter effect from `delay`, then `onComplete` (at once without an effect).
  void PlayTransition(double delay, Action onComplete);
  // The enter effect in reverse.
  void TransitionExit(double delay, Action onComplete);

  // ---- IRecyclingListDelegate ----
  int CellCount(ui::RecyclingList&) override { return static_cast<int>(_decks.size()); }
  float CellSize(ui::RecyclingList&, int) override { return TournamentCharacterDeckCard::Height; }
  ui::RecyclingListCell* CellForIndex(ui::RecyclingList& list, int dataIndex) override;

  core::Event<> OnClose;
  core::Event<> OnOpenDeck;
  core::Event<int32_t> OnDeckClick;

 protected:
  void Awake() override;

 private:
  // The click action of the card at `dataIndex`.
  void CardClicked(int32_t dataIndex);

  std::vector<TournamentDeckInfo> _decks;
  float _slowdownFactor = 0.0f;
  metagame::IMetagameLocalization* _texts = nullptr;
};

class TournamentDeckSelectionViewController final
    : public framework::ViewControllerImplementation<TournamentDeckSelectionView> {
 public:
  using Action = std::function<void()>;
  using CharacterCardSprite = std::function<assets::SpriteAsset(const std::string& itemId)>;

  // Builds the view (throws as the screen base does for a bad template). Every reference outlives the screen.
  TournamentDeckSelectionViewController(engine::World& world, const std::string& viewTemplate,
                                        const metagame::IPlayerCacheReadonly& playerCache,
                                        const metagame::IInventoryCacheReadonly& inventoryCache,
                                        assets::IBasicItemAssetFactory& assetsFactory,
                                        CharacterCardSprite characterCardSprite,
                                        const assets::ItemAttributeFactory& attributeFactory,
                                        metagame::IPlayerClient& playerClient, metagame::IMetagameLocalization& texts);

  // Builds the deck list at `capLevel` (below 1: the levels as owned). `closeCallback` runs once the screen closed;
  // `openDeckCallback` when the player asks for the deck tab.
  void Setup(Action closeCallback, Action openDeckCallback, int32_t capLevel);
  void Present() override;
  void Dismiss() override {}
  void Back() override { Close(); }
  // The enter effect in reverse, then the close action.
  void Close();

 private:
  TournamentDeckInfo DeckInfo(const gameplay_data::Deck& owned, int32_t index, int32_t capLevel);
  void SelectDeck(int32_t deckIndex);

  assets::IBasicItemAssetFactory& _assetsFactory;
  const CharacterCardSprite _characterCardSprite;
  const assets::ItemAttributeFactory& _attributeFactory;
  const metagame::IInventoryCacheReadonly& _inventoryCache;
  const metagame::IPlayerCacheReadonly& _playerCache;
  metagame::IPlayerClient& _playerClient;
  metagame::IMetagameLocalization& _texts;
  Action _closeCallback;
  core::Subscription _closed;
  core::Subscription _openedDeck;
  core::Subscription _deckClicked;
};

}  // namespace tournaments
