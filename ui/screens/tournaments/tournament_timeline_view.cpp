/*
 * Fills the tournament timeline and picks the layout that shows it. The proxy passes a setting to
 * the current layouts, whose views pass it on to the items of the matching round type. Initialize
 * comes first, because dates need its texts and read "-" without them. Setup comes next: settings
 * reach only the layouts current at the time of the call and are not replayed, so after a change
 * of layout the rounds, active round, customization and flags have to be set again.
 */
#include "ui/screens/tournaments/tournament_timeline_view.h"

#include <utility>

#include "metagame/models/metagame_utils.h"
#include "platform/engine/transform.h"
#include "services/localization_format.h"

namespace tournaments {

using metagame::TournamentRoundType;

// ---- Item ----

void TournamentTimelineItemView::SetActive(bool active) {
  // Stored even while there are no assets; UpdateLayout then returns early, and a later
  // SetCustomization paints the item in this state.
  _active = active;
  UpdateLayout();
}

void TournamentTimelineItemView::SetCustomization(std::shared_ptr<const assets::TournamentAssets> assets) {
  // Null assets leave the colours already painted, since UpdateLayout returns before touching a
  // part.
  _assets = std::move(assets);
  UpdateLayout();
}

void TournamentTimelineItemView::SetPeriod(const std::string& text) {
  if (ui::Text* period = _period.Get()) period->SetText(text);
}

void TournamentTimelineItemView::SetType(TournamentRoundType type, metagame::IMetagameLocalization& texts) {
  if (ui::Text* name = _name.Get()) name->SetText(metagame::TournamentRoundExtensions::GetName(type, texts));
}

void TournamentTimelineItemView::UpdateLayout() {
  if (!_assets) return;
  const assets::TournamentAssets& a = *_assets;
  const engine::Color text = a.UseTimeLineCustomTextColor()
                                 ? (_active ? a.TimelineActiveTextColor() : a.TimelineInactiveTextColor())
                                 : (_active ? a.TimelineInactiveColor() : a.TimelineActiveColor());
  if (ui::Text* name = _name.Get()) name->SetColor(text);
  if (ui::Text* period = _period.Get()) period->SetColor(text);
  if (ui::Image* background = _background.Get()) {
    background->SetColor(_active ? a.TimelineActiveColor() : a.TimelineInactiveColor());
  }
  if (ui::Image* image = _activeImage.Get()) image->GetGameObject().SetActive(_active);
  // The stroke colour is the same in both states, unlike the text and background colours.
  if (ui::Image* stroke = _activeFrameStroke.Get()) stroke->SetColor(a.TimelineFrameStroke());
}

// ---- View ----

void TournamentTimelineView::Initialize(metagame::IMetagameLocalization& texts) {
  // Kept for FormatPeriod, which runs on later calls.
  texts_ = &texts;
  for (const TimelineItemRound& item : _roundItems) {
    if (TournamentTimelineItemView* view = item.timelineItem.Get()) view->SetType(item.roundType, texts);
  }
}

void TournamentTimelineView::SetActiveRound(TournamentRoundType type) {
  for (const TimelineItemRound& item : _roundItems) {
    // Every item of the type lights up, so several qualification items are highlighted together. A
    // type that no item has turns all highlights off.
    const bool active = item.roundType == type;
    if (TournamentTimelineItemView* view = item.timelineItem.Get()) view->SetActive(active);
    if (ui::Image* image = item.roundActive.Get()) image->GetGameObject().SetActive(active);
  }
}

void TournamentTimelineView::SetQualificationRounds(const Rounds& rounds) {
  // Only items that still exist are collected, in template order. A destroyed one takes no slot,
  // and the rounds move up to the items left.
  std::vector<TournamentTimelineItemView*> items;
  for (const TimelineItemRound& item : _roundItems) {
    if (item.roundType != TournamentRoundType::Qualification) continue;
    if (TournamentTimelineItemView* view = item.timelineItem.Get()) items.push_back(view);
  }
  // With 3 rounds on 2 items, item 0 shows round 0, and item 1 runs from the start of round 1 to
  // the end of round 2. With 1 round on 2 items, item 1 gets a null round and shows "-".
  for (size_t i = 0; i < items.size(); ++i) {
    const metagame::TournamentRound* round = i < rounds.size() ? rounds[i] : nullptr;
    // back() is reached only when rounds outnumber items, so the list is not empty there.
    const metagame::TournamentRound* end =
        NeedsToCompressExcessRounds(rounds.size(), items.size(), i) ? rounds.back() : nullptr;
    items[i]->SetPeriod(FormatPeriod(round, end));
  }
}

void TournamentTimelineView::SetCustomization(std::shared_ptr<const assets::TournamentAssets> assets) {
  for (const TimelineItemRound& item : _roundItems) {
    // Passed as a copy, not moved, because each item keeps a share and the rail below still reads
    // the assets.
    if (TournamentTimelineItemView* view = item.timelineItem.Get()) view->SetCustomization(assets);
  }
  if (ui::Image* rail = _rail.Get(); rail && assets) rail->SetColor(assets->TimelineActiveColor());
}

void TournamentTimelineView::SetTimelineItemRoundPeriod(const metagame::TournamentRound* round,
                                                        TournamentRoundType type) {
  if (TournamentTimelineItemView* item = GetTimelineItem(type)) item->SetPeriod(FormatPeriod(round, nullptr));
}

TournamentTimelineItemView* TournamentTimelineView::GetTimelineItem(TournamentRoundType type) const {
  TournamentTimelineItemView* found = nullptr;
  for (const TimelineItemRound& item : _roundItems) {
    // No break: a later match replaces an earlier one. An item whose view is gone is passed over,
    // so it cannot hide an existing one.
    if (item.roundType == type && item.timelineItem) found = item.timelineItem.Get();
  }
  return found;
}

std::string TournamentTimelineView::FormatPeriod(const metagame::TournamentRound* round,
                                                 const metagame::TournamentRound* end_round) const {
  if (!round || !texts_) return "-";
  // A null end round falls back to the round's own end date.
  const core::DateTime end = (end_round ? end_round : round)->EndDate();
  return services::ApplyCaseRule(metagame::MetagameUtils::TournamentDateFormat(*texts_, round->StartDate(), end, false),
                                 services::LocalizationPreprocess::AllUpperCase, "");
}

// ---- Collection ----

void TournamentTimelineCollection::TimelineFlags::SetActive(bool active) {
  engine::GameObject* object = flag.Get();
  if (!object) return;
  object->SetActive(active);
  // The position is copied on each call, for either value of `active`; the flag does not follow
  // the target if that moves later.
  if (engine::Transform* target = positionAt.Get()) object->GetTransform().SetPosition(target->Position());
}

void TournamentTimelineCollection::SetCollectionActive(bool active) {
  if (TournamentTimelineView* view = timelineView.Get()) view->GetGameObject().SetActive(active);
  // Also runs when the layout was already visible, so a repeated call with true clears the flags
  // set since.
  for (TimelineFlags& entry : flags) entry.SetActive(false);
}

void TournamentTimelineCollection::SetFlagActive(FlagType type, bool active) {
  for (TimelineFlags& entry : flags) {
    if (entry.type == type) {
      entry.SetActive(active);
      // The search ends at the first entry of the type, even if its flag object no longer exists.
      return;
    }
  }
}

// ---- Proxy ----

void TournamentTimelineViewProxy::Initialize(metagame::IMetagameLocalization& texts) {
  // Reaches every layout and not just the current one, so a layout that Setup picks later already
  // has its texts.
  for (TournamentTimelineCollection& collection : timelineCollection) {
    if (TournamentTimelineView* view = collection.timelineView.Get()) view->Initialize(texts);
  }
}

void TournamentTimelineViewProxy::Setup(const metagame::Tournament& tournament) {
  const size_t rounds = tournament.Rounds().size();
  // For example, 3 rounds give Phases3, while 1 or 4 rounds give Unknown, which stands for no
  // layout.
  const PhasesNumber phases = rounds == 2   ? PhasesNumber::Phases2
                              : rounds == 3 ? PhasesNumber::Phases3
                                            : PhasesNumber::Unknown;
  // _chosen tells the first call from a repeat: _cachedPhases starts as Unknown, and without the
  // check a first tournament of 4 rounds would return here with every layout left as it was. On
  // this early return the flags stay as they are.
  if (_chosen && phases == _cachedPhases) return;
  _chosen = true;
  _cachedPhases = phases;
  _currentCollections.clear();
  for (size_t i = 0; i < timelineCollection.size(); ++i) {
    // Unknown is excluded because it is also the default phasesNumber of a layout; otherwise a
    // layout left at the default would be picked for an unsupported round count.
    if (phases != PhasesNumber::Unknown && timelineCollection[i].phasesNumber == phases) {
      // An index stays valid when the vector reallocates, where a pointer would not.
      _currentCollections.push_back(i);
      break;
    }
  }
  // No fitting layout: all of them off.
  for (TournamentTimelineCollection& collection : timelineCollection) {
    if (_currentCollections.empty() || collection.phasesNumber != phases) collection.SetCollectionActive(false);
  }
  for (TournamentTimelineCollection* collection : CurrentCollections()) collection->SetCollectionActive(true);
}

// Built afresh on each call. The pointers lead into timelineCollection, so use them before that
// vector is resized.
std::vector<TournamentTimelineCollection*> TournamentTimelineViewProxy::CurrentCollections() {
  std::vector<TournamentTimelineCollection*> collections;
  if (!_chosen) {
    for (TournamentTimelineCollection& collection : timelineCollection) collections.push_back(&collection);
  } else {
    for (size_t i : _currentCollections) collections.push_back(&timelineCollection[i]);
  }
  return collections;
}

// Defined here and not in the header, so its callers have to be in this file. Layouts without a
// view are skipped.
template <typename Call>
void TournamentTimelineViewProxy::ForEachCurrentView(Call call) {
  for (TournamentTimelineCollection* collection : CurrentCollections()) {
    if (TournamentTimelineView* view = collection->timelineView.Get()) call(*view);
  }
}

void TournamentTimelineViewProxy::SetFlagActive(FlagType type, bool active) {
  // Flags belong to the layout and not to its view, so this does not go through
  // ForEachCurrentView.
  for (TournamentTimelineCollection* collection : CurrentCollections()) collection->SetFlagActive(type, active);
}

void TournamentTimelineViewProxy::SetCurrentCollectionsActive(bool active) {
  // Clears the flags of these layouts for either value, so set flags after this call.
  for (TournamentTimelineCollection* collection : CurrentCollections()) collection->SetCollectionActive(active);
}

void TournamentTimelineViewProxy::DisableAllCollections() {
  // The choice made by Setup is kept: SetCurrentCollectionsActive(true) brings that layout back,
  // while Setup with an unchanged phase count returns early.
  for (TournamentTimelineCollection& collection : timelineCollection) collection.SetCollectionActive(false);
}

void TournamentTimelineViewProxy::SetEnabled(bool enabled) {
  // Switches the same view object as SetCollectionActive does, but leaves the flags alone.
  ForEachCurrentView([&](TournamentTimelineView& view) { view.SetEnabled(enabled); });
}

void TournamentTimelineViewProxy::SetActiveRound(TournamentRoundType type) {
  ForEachCurrentView([&](TournamentTimelineView& view) { view.SetActiveRound(type); });
}

void TournamentTimelineViewProxy::SetQualificationRounds(const Rounds& rounds) {
  ForEachCurrentView([&](TournamentTimelineView& view) { view.SetQualificationRounds(rounds); });
}

void TournamentTimelineViewProxy::SetIntermediateRound(const metagame::TournamentRound* round) {
  // A layout without an intermediate item, such as one for two rounds, ignores this, because
  // GetTimelineItem finds nothing.
  ForEachCurrentView([&](TournamentTimelineView& view) { view.SetIntermediateRound(round); });
}

void TournamentTimelineViewProxy::SetFinalRound(const metagame::TournamentRound* round) {
  ForEachCurrentView([&](TournamentTimelineView& view) { view.SetFinalRound(round); });
}

void TournamentTimelineViewProxy::SetCustomization(std::shared_ptr<const assets::TournamentAssets> assets) {
  // Captured by reference and copied per view, so with several current layouts each gets the
  // assets.
  ForEachCurrentView([&](TournamentTimelineView& view) { view.SetCustomization(assets); });
}

}  // namespace tournaments
