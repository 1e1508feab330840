#pragma once

// The round timeline: a tournament's rounds in order (qualification,
// optional intermediate, final), each with its name and dates, the round
// under way highlighted, and flags over it (entry over, not qualified,
// finished). The template holds one layout (TournamentTimelineCollection)
// per round count; TournamentTimelineViewProxy shows the one that fits the
// tournament (2 or 3 rounds) and forwards every setting to it. A round
// count without a layout hides every layout. Showing a layout hides its
// flags, so a flag shown before a layout change must be set again. When a
// layout has fewer qualification items than the tournament has
// qualification rounds, the last item stands for the rest: its dates run
// to the last round's end; an item without a round shows "-". A missing
// part is skipped. Frame-loop only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "assets/items/tournament_assets.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/tournament.h"
#include "metagame/models/tournament_round.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/framework/view.h"

namespace tournaments {

using Rounds = std::vector<const metagame::TournamentRound*>;

// What the screens set on a timeline; a null round shows "-".
class ITournamentTimelineView {
 public:
  virtual ~ITournamentTimelineView() = default;
  virtual void SetEnabled(bool enabled) = 0;
  virtual void SetActiveRound(metagame::TournamentRoundType type) = 0;
  virtual void SetQualificationRounds(const Rounds& rounds) = 0;
  virtual void SetIntermediateRound(const metagame::TournamentRound* round) = 0;
  virtual void SetFinalRound(const metagame::TournamentRound* round) = 0;
  virtual void SetCustomization(std::shared_ptr<const assets::TournamentAssets> assets) = 0;
};

// One round of a layout: its name, dates and active look.
class TournamentTimelineItemView : public framework::RegularView {
 public:
  // ---- Template fields ----
  engine::Weak<ui::Image> _background;
  engine::Weak<ui::Text> _name;
  engine::Weak<ui::Text> _period;
  engine::Weak<ui::Image> _activeImage;
  engine::Weak<ui::Image> _activeFrameStroke;

  void SetActive(bool active);
  void SetCustomization(std::shared_ptr<const assets::TournamentAssets> assets);
  void SetPeriod(const std::string& text);
  // The round type's localized name (empty for None).
  void SetType(metagame::TournamentRoundType type, metagame::IMetagameLocalization& texts);
  // Nothing before a customization. Without custom text colours the text
  // takes the other state's background colour.
  void UpdateLayout();

  bool Active() const { return _active; }

 private:
  // Frame-loop state.
  bool _active = false;
  std::shared_ptr<const assets::TournamentAssets> _assets;
};

class TournamentTimelineView : public engine::Component, public ITournamentTimelineView {
 public:
  struct TimelineItemRound {
    engine::Weak<TournamentTimelineItemView> timelineItem;
    metagame::TournamentRoundType roundType = metagame::TournamentRoundType::None;
    // Shown on the active round; may be absent.
    engine::Weak<ui::Image> roundActive;
  };

  // ---- Template fields ----
  std::vector<TimelineItemRound> _roundItems;
  engine::Weak<ui::Image> _rail;

  // Names every item after its round type; the texts also format the
  // dates. REQUIRES: `texts` outlives the view.
  void Initialize(metagame::IMetagameLocalization& texts);

  // ---- ITournamentTimelineView ----
  void SetEnabled(bool enabled) override { GetGameObject().SetActive(enabled); }
  void SetActiveRound(metagame::TournamentRoundType type) override;
  void SetQualificationRounds(const Rounds& rounds) override;
  void SetIntermediateRound(const metagame::TournamentRound* round) override {
    SetTimelineItemRoundPeriod(round, metagame::TournamentRoundType::Intermediate);
  }
  void SetFinalRound(const metagame::TournamentRound* round) override {
    SetTimelineItemRoundPeriod(round, metagame::TournamentRoundType::Final);
  }
  void SetCustomization(std::shared_ptr<const assets::TournamentAssets> assets) override;

  // The last item of that type shows the round's dates.
  void SetTimelineItemRoundPeriod(const metagame::TournamentRound* round, metagame::TournamentRoundType type);
  // The last item of that type; null when none.
  TournamentTimelineItemView* GetTimelineItem(metagame::TournamentRoundType type) const;
  // "-" without a round; else the dates from its start to the end of
  // `end_round` (or its own), without year, upper-cased.
  std::string FormatPeriod(const metagame::TournamentRound* round, const metagame::TournamentRound* end_round) const;
  static bool NeedsToCompressExcessRounds(size_t rounds, size_t items, size_t index) {
    return items < rounds && index + 1 == items;
  }

 private:
  // Set by Initialize.
  metagame::IMetagameLocalization* texts_ = nullptr;
};

// One layout of the template.
struct TournamentTimelineCollection {
  enum class PhasesNumber : int32_t { Unknown = 0, Phases2 = 1, Phases3 = 2 };
  enum class FlagType : int32_t { EntryOver = 0, NotQualified = 1, NotQualified2 = 2, Finished = 3 };

  struct TimelineFlags {
    FlagType type = FlagType::EntryOver;
    engine::Weak<engine::GameObject> flag;
    // Where the flag is moved when shown; may be absent.
    engine::Weak<engine::Transform> positionAt;

    void SetActive(bool active);
  };

  // The layout shown or hidden, every flag hidden either way.
  void SetCollectionActive(bool active);
  // The first flag of that type.
  void SetFlagActive(FlagType type, bool active);

  PhasesNumber phasesNumber = PhasesNumber::Unknown;
  engine::Weak<TournamentTimelineView> timelineView;
  std::vector<TimelineFlags> flags;
};

class TournamentTimelineViewProxy : public engine::Component, public ITournamentTimelineView {
 public:
  using PhasesNumber = TournamentTimelineCollection::PhasesNumber;
  using FlagType = TournamentTimelineCollection::FlagType;

  // ---- Template fields ----
  std::vector<TournamentTimelineCollection> timelineCollection;

  // Initialize on every layout's view (see TournamentTimelineView).
  void Initialize(metagame::IMetagameLocalization& texts);
  // Shows the layout of the tournament's round count, hiding the others;
  // nothing when the count did not change.
  void Setup(const metagame::Tournament& tournament);
  void SetFlagActive(FlagType type, bool active);
  void SetCurrentCollectionsActive(bool active);
  void DisableAllCollections();
  // The layouts receiving the settings: all of them before the first Setup.
  std::vector<TournamentTimelineCollection*> CurrentCollections();

  // ---- ITournamentTimelineView ----
  void SetEnabled(bool enabled) override;
  void SetActiveRound(metagame::TournamentRoundType type) override;
  void SetQualificationRounds(const Rounds& rounds) override;
  void SetIntermediateRound(const metagame::TournamentRound* round) override;
  void SetFinalRound(const metagame::TournamentRound* round) override;
  void SetCustomization(std::shared_ptr<const assets::TournamentAssets> assets) override;

 private:
  template <typename Call>
  void ForEachCurrentView(Call call);

  // Frame-loop state.
  PhasesNumber _cachedPhases = PhasesNumber::Unknown;
  bool _chosen = false;
  // Into timelineCollection; the one chosen, or none when no layout fits.
  std::vector<size_t> _currentCollections;
};

}  // namespace tournaments
