/*
 * Connects the reward view to a player's tournament: the constructor wires the claim event, the
 * bag lookup and the customization promise, and Present fills in the rank once the enter effect
 * completes. The registration on the promise is the state to watch, because it points at the view
 * and has to be undone by Dismiss or, failing that, by the destructor.
 */
#include "ui/screens/tournaments/tournament_reward_view_controller.h"

#include <utility>

#include "metagame/models/metagame_utils.h"

namespace tournaments {

TournamentRewardViewController::TournamentRewardViewController(
    engine::World& world, const std::string& viewTemplate, std::shared_ptr<const metagame::PlayerTournament> tournament,
    const assets::BagAssetsFactory& bagAssetsFactory,
    shared::CustomizationPromisePtr<assets::TournamentAssets> customization, metagame::IMetagameLocalization& texts)
    : framework::ViewControllerImplementation<TournamentRewardView>(world, viewTemplate),
      _tournament(std::move(tournament)),
      _bagAssetsFactory(bagAssetsFactory),
      _tournamentAssetsPromise(std::move(customization)),
      _texts(texts) {
  TournamentRewardView* view = TView();
  if (!view) return;
  _claimClicked = view->ClaimClicked.Subscribe([this] { ClaimRewards(); });
  // The lookup goes in before the promise is attached and long before UpdateView calls SetRank,
  // which shows no bag without it.
  view->Setup(_bagAssetsFactory.GetTournamentBagAssetsCallback(_tournamentAssetsPromise->AssetOrDefault()));
  _unregisterAssetPromise = assets::AssetPromiseExtensionMethods::ApplyToCustomizable(
      _tournamentAssetsPromise,
      static_cast<assets::ICustomizable<std::shared_ptr<const assets::TournamentAssets>>*>(view));
}

TournamentRewardViewController::~TournamentRewardViewController() { Unregister(); }

void TournamentRewardViewController::Unregister() {
  // The exchange empties the member before the call, so the registration is undone at most once
  // even when Dismiss is followed by the destructor.
  if (assets::UnregisterAssetPromise unregister = std::exchange(_unregisterAssetPromise, nullptr)) unregister();
}

void TournamentRewardViewController::Present() {
  TournamentRewardView* view = TView();
  if (!view) return;
  // The effect may finish after the screen is gone, so its completion holds a weak pointer and
  // does nothing if the lock fails.
  const std::weak_ptr<framework::ViewController> weak = shared_from_this();
  view->TransitionEnter([weak] {
    if (auto screen = std::static_pointer_cast<TournamentRewardViewController>(weak.lock())) screen->UpdateView();
  });
}

void TournamentRewardViewController::UpdateView() {
  TournamentRewardView* view = TView();
  // LastBracket is read only when there is one; a tournament without brackets leaves the view as
  // the template made it.
  if (!view || _tournament->Brackets().empty()) return;
  const int32_t rank = _tournament->LastBracket().PlayerEntry().Rank;
  // The text takes two arguments in this order: the formatted ordinal of the rank, then the colour
  // code.
  view->SetRank(rank, _texts.GetLocalizedString(kFinalPlaceKey,
                                                {metagame::MetagameUtils::FormatOrdinal(_texts, rank), kPlaceColor}));
}

void TournamentRewardViewController::Dismiss() {
  if (TournamentRewardView* view = TView()) view->TransitionExit(nullptr);
  Unregister();
}

}  // namespace tournaments
