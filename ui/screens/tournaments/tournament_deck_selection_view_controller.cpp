/*
 * Fills a recycling list with one card per unlocked deck and turns a tap into a mark, a scroll and
 * an equip request. The controller's Setup computes the deck infos, subscribes to the view's
 * events and hands the infos to the view, whose list then pulls cards through CellForIndex. A tap
 * travels the other way: card action, CardClicked, OnDeckClick, SelectDeck, EquipDeck. The
 * selection lives both in the visible cards and in the IsSelected flags of the view's vector, and
 * the two must change together because cards are refilled from the vector. Closing plays the exit
 * effect before the opener's action runs.
 */
#include "ui/screens/tournaments/tournament_deck_selection_view_controller.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "core/logging/logger.h"
#include "ui/screens/shared/button_binding.h"

namespace tournaments {

// ---- View ----

void TournamentDeckSelectionView::Awake() {
  MainCanvasView::Awake();
  shared::BindPress(_closeButton.Get(), this, &TournamentDeckSelectionView::CloseClicked);
  shared::BindPress(_openDeckButton.Get(), this, &TournamentDeckSelectionView::OpenDeckClicked);
}

void TournamentDeckSelectionView::SetupData(std::vector<TournamentDeckInfo> decks, float slowdownFactor,
                                            metagame::IMetagameLocalization& texts) {
  // These three are set before ReloadData, because the list asks this view for counts and cells
  // and CellForIndex reads them.
  _decks = std::move(decks);
  _slowdownFactor = slowdownFactor;
  _texts = &texts;
  if (engine::GameObject* cap = _tournamentCap.Get()) cap->SetActive(true);
  if (ui::RecyclingList* list = _deckScroller.Get()) {
    list->SetDelegate(this);
    list->ReloadData();
  }
}

void TournamentDeckSelectionView::Clear() {
  OnClose.Clear();
  OnOpenDeck.Clear();
  OnDeckClick.Clear();
}

void TournamentDeckSelectionView::PlayTransition(double delay, Action onComplete) {
  // One effect serves both directions: the flag is false here and true in TransitionExit, which
  // plays it in reverse.
  framework::effects::PlayOrComplete(_transitionEnter, false, delay, std::move(onComplete));
}

void TournamentDeckSelectionView::TransitionExit(double delay, Action onComplete) {
  framework::effects::PlayOrComplete(_transitionEnter, true, delay, std::move(onComplete));
}

ui::RecyclingListCell* TournamentDeckSelectionView::CellForIndex(ui::RecyclingList& list, int dataIndex) {
  auto* card = dynamic_cast<TournamentCharacterDeckCard*>(list.GetCell(_cardTemplate));
  // Without texts (before SetupData) or with an index outside the decks, the card goes back
  // unfilled; a cell of another type comes back as null.
  if (!card || !_texts || dataIndex < 0 || dataIndex >= static_cast<int>(_decks.size())) return card;
  const TournamentDeckInfo& deck = _decks[static_cast<size_t>(dataIndex)];
  // The shown number counts from 1 and the click action keeps the index from 0: the first card
  // shows 1 and reports 0.
  card->Setup(*_texts, deck.CharacterGradient, deck.CharacterImage, deck.ConsumableImage, dataIndex + 1, deck.DeckPower,
              deck.IsSelected, _slowdownFactor, deck.Attributes, [this, dataIndex] { CardClicked(dataIndex); });
  return card;
}

void TournamentDeckSelectionView::CardClicked(int32_t dataIndex) {
  ui::RecyclingList* list = _deckScroller.Get();
  if (list) {
    // This reaches the visible cards; one that scrolls in later takes its mark from _decks, which
    // the controller updates on OnDeckClick.
    for (ui::RecyclingListCell* cell : list->VisibleCells()) {
      if (auto* card = dynamic_cast<TournamentCharacterDeckCard*>(cell))
        card->SetupSelected(cell->DataIndex() == dataIndex);
    }
    // A running jump is left to finish: a tap during it still moves the mark and raises the event,
    // but does not scroll.
    if (!list->IsTweening()) {
      // With seven decks, index 6 is the last and gets offset 1.0, so its end meets the viewport's
      // end; index 3 gets 0.5 and is centred.
      const bool last = dataIndex == static_cast<int32_t>(_decks.size()) - 1;
      const float offset = last ? kLastDeckOffset : kCentredOffset;
      list->JumpToIndex(dataIndex, offset, offset, true, ui::Ease::kOutQuart, kJumpSeconds);
    }
  }
  // Raised outside the list check, so the tap is reported even when the list is gone.
  OnDeckClick.Raise(dataIndex);
}

// ---- Controller ----

TournamentDeckSelectionViewController::TournamentDeckSelectionViewController(
    engine::World& world, const std::string& viewTemplate, const metagame::IPlayerCacheReadonly& playerCache,
    const metagame::IInventoryCacheReadonly& inventoryCache, assets::IBasicItemAssetFactory& assetsFactory,
    CharacterCardSprite characterCardSprite, const assets::ItemAttributeFactory& attributeFactory,
    metagame::IPlayerClient& playerClient, metagame::IMetagameLocalization& texts)
    : ViewControllerImplementation<TournamentDeckSelectionView>(world, viewTemplate),
      _assetsFactory(assetsFactory),
      _characterCardSprite(std::move(characterCardSprite)),
      _attributeFactory(attributeFactory),
      _inventoryCache(inventoryCache),
      _playerCache(playerCache),
      _playerClient(playerClient),
      _texts(texts) {}

TournamentDeckInfo TournamentDeckSelectionViewController::DeckInfo(const gameplay_data::Deck& owned, int32_t index,
                                                                   int32_t capLevel) {
  // The cap yields a separate deck, so the owned one keeps its levels. What is missing degrades
  // piece by piece: no character id gives no sprite and a default gradient, no string gives a null
  // promise.
  const gameplay_data::Deck deck = owned.Cap(capLevel);
  const gameplay_data::PlayerItemInfoPtr character = deck.TryGetItemInfo(gameplay_data::ItemType::Character);
  const gameplay_data::PlayerItemInfoPtr string = deck.TryGetItemInfo(gameplay_data::ItemType::String);
  const std::string characterId = character && character->ItemId() ? *character->ItemId() : std::string();
  assets::SpriteAsset characterSprite =
      characterId.empty() || !_characterCardSprite ? std::nullopt : _characterCardSprite(characterId);
  engine::Gradient gradient = characterId.empty() ? engine::Gradient() : _assetsFactory.GetCharacterColor(characterId);
  assets::SpritePromisePtr stringSprite =
      string && string->ItemId() ? _assetsFactory.GetItemSprite(*string->ItemId()) : nullptr;
  int32_t power = 0;
  std::vector<assets::ItemAttributeData> attributes;
  // Just std::out_of_range is absorbed here; another exception leaves DeckInfo and ends Setup.
  try {
    power = assets::DeckExtensions::GetDeckPower(deck, _attributeFactory);
    attributes = assets::DeckExtensions::GetDeckAttributes(deck, _attributeFactory);
  } catch (const std::out_of_range& error) {
    // A deck without a character or with an unknown item still shows, without stats.
    core::Logger::LogWarning("Tournament deck {index} without stats: {error}", index, std::string(error.what()));
  }
  return TournamentDeckInfo(std::move(characterSprite), std::move(stringSprite), std::move(gradient), power, index,
                            index == _inventoryCache.ActiveDeckId(), std::move(attributes));
}

void TournamentDeckSelectionViewController::Setup(Action closeCallback, Action openDeckCallback, int32_t capLevel) {
  // Stored before the view check, so that Close can still run it when there is no view.
  _closeCallback = std::move(closeCallback);
  TournamentDeckSelectionView* view = TView();
  if (!view) return;
  // Drops the listeners of an earlier Setup, which would otherwise stay next to the new ones.
  view->Clear();
  std::vector<TournamentDeckInfo> decks;
  const std::vector<const gameplay_data::Deck*> unlocked = _inventoryCache.UnlockedDecks();
  for (size_t i = 0; i < unlocked.size(); ++i) {
    if (unlocked[i]) decks.push_back(DeckInfo(*unlocked[i], static_cast<int32_t>(i), capLevel));
  }
  _closed = view->OnClose.Subscribe([this] { Close(); });
  _openedDeck = view->OnOpenDeck.Subscribe([openDeckCallback = std::move(openDeckCallback)] {
    // Calling an empty std::function throws, hence the test.
    if (openDeckCallback) openDeckCallback();
  });
  _deckClicked = view->OnDeckClick.Subscribe([this](int32_t deckIndex) { SelectDeck(deckIndex); });
  view->SetupData(std::move(decks), _playerCache.SlowdownFactor(), _texts);
}

void TournamentDeckSelectionViewController::SelectDeck(int32_t deckIndex) {
  if (TournamentDeckSelectionView* view = TView()) {
    // Rewrites every flag, so the former selection is cleared in the same pass and a card scrolled
    // out and back shows the right mark.
    for (TournamentDeckInfo& deck : view->Decks()) deck.IsSelected = deck.DeckIndex == deckIndex;
  }
  _playerClient.EquipDeck(deckIndex, nullptr);
}

void TournamentDeckSelectionViewController::Present() {
  if (TournamentDeckSelectionView* view = TView()) view->PlayTransition(0.0, nullptr);
}

void TournamentDeckSelectionViewController::Close() {
  TournamentDeckSelectionView* view = TView();
  // The opener destroys this screen in its close action.
  std::weak_ptr<ViewController> weak = weak_from_this();
  auto close = [weak, this] {
    // The exit effect may outlast the screen; an expired pointer ends the action before `this` is
    // used.
    if (!weak.lock()) return;
    // Runs a local copy: if the callback destroys this screen, the member goes with it while the
    // function being run stays alive.
    if (Action callback = _closeCallback) callback();
  };
  if (view) {
    view->TransitionExit(0.0, std::move(close));
  } else {
    // With no view there is no effect to wait for, so the action runs before Close returns.
    close();
  }
}

}  // namespace tournaments
