/*
 * Turns analytics calls into comparable text: each override formats its arguments in parameter
 * order and hands the finished string to one private helper, which appends it to the vector behind
 * the log pointer. Entries therefore stand in call order across all the event kinds, and objects
 * given the same pointer interleave their lines in one sequence. Arguments are joined with a comma
 * and a space and are not escaped, so a comma inside a string looks like a separator.
 */
#pragma once

// RecordingPiggyBankAnalytics writes the piggy-bank, champion-badge and
// currency-variation events into a log (its own, or one it shares with the
// test's screens), one line per call with its arguments
// ("PiggyBankClick(popup, Shop, false, NotEnoughGems)"), and ignores every
// other event. Frame-loop only.

#include <memory>
#include <string>
#include <vector>

#include "telemetry/analytics_interface/null_analytics.h"

namespace testing_shop {

class RecordingPiggyBankAnalytics final : public telemetry::NullAnalytics {
 public:
  using telemetry::NullAnalytics::PiggyBankBuy;
  // Must not be null when an event arrives, since it is dereferenced unchecked. To share a log,
  // assign the pointer before the first event; lines already written stay in the old vector.
  std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();

  // The sign comes from the number alone: a delta of -50 is written as "-50", and 50 as "50" with
  // no plus.
  void CoinsVariation(int64_t delta, const std::string& kind) override {
    Note("CoinsVariation(" + std::to_string(delta) + ", " + kind + ")");
  }
  void GemsVariation(int32_t delta, const std::string& kind) override {
    Note("GemsVariation(" + std::to_string(delta) + ", " + kind + ")");
  }
  void PiggyBankShow(const std::string& type, const std::string& location) override {
    Note("PiggyBankShow(" + type + ", " + location + ")");
  }
  void PiggyBankClickSuccess(const std::string& type, const std::string& location) override {
    Note("PiggyBankClickSuccess(" + type + ", " + location + ")");
  }
  // Shares its event name with the two-argument overload, so only the two extra numbers in the
  // line tell which one was called.
  void PiggyBankClickSuccess(const std::string& type, const std::string& location, int32_t percentageFull,
                             int32_t costToOpen) override {
    Note("PiggyBankClickSuccess(" + type + ", " + location + ", " + std::to_string(percentageFull) + ", " +
         std::to_string(costToOpen) + ")");
  }
  void PiggyBankClick(const std::string& type, const std::string& location, bool successful,
                      const std::string& reason) override {
    // The parentheses around the conditional are needed because + binds tighter than ?:.
    Note("PiggyBankClick(" + type + ", " + location + ", " + (successful ? "true" : "false") + ", " + reason + ")");
  }
  // Declaring this overload would hide the base class's others of that name; the using-declaration
  // above keeps them callable on this type.
  void PiggyBankBuy(const std::string& type, const std::string& location, int32_t percentageFull,
                    int32_t costToOpen) override {
    Note("PiggyBankBuy(" + type + ", " + location + ", " + std::to_string(percentageFull) + ", " +
         std::to_string(costToOpen) + ")");
  }
  void OpenPiggyBank(const std::string& location, const std::vector<metagame::BagItemPrize>& rewards,
                     int64_t softBefore, int32_t hardBefore, int32_t costToOpen, int32_t percentageFull,
                     int64_t remaining) override {
    // Only the number of rewards is kept, so two lists of equal size read the same; an empty one
    // gives "0 items".
    Note("OpenPiggyBank(" + location + ", " + std::to_string(rewards.size()) + " items, " + std::to_string(softBefore) +
         ", " + std::to_string(hardBefore) + ", " + std::to_string(costToOpen) + ", " + std::to_string(percentageFull) +
         ", " + std::to_string(remaining) + ")");
  }
  void ChampionBadgePopupOpened(int32_t level, const std::string& group, const std::string& tourId,
                                const std::string& location) override {
    Note("ChampionBadgePopupOpened(" + std::to_string(level) + ", " + group + ", " + tourId + ", " + location + ")");
  }
  void ChampionBadgeClaimedFree(int32_t level, const std::string& group, const std::string& tourId,
                                bool wasLastChance) override {
    Note("ChampionBadgeClaimedFree(" + std::to_string(level) + ", " + group + ", " + tourId + ", " +
         (wasLastChance ? "true" : "false") + ")");
  }
  void ChampionBadgeLastChanceSeen(int32_t level, const std::string& group, const std::string& tourId) override {
    Note("ChampionBadgeLastChanceSeen(" + std::to_string(level) + ", " + group + ", " + tourId + ")");
  }
  void ChampionBadgeLastChanceLost(int32_t level, const std::string& group, const std::string& tourId) override {
    Note("ChampionBadgeLastChanceLost(" + std::to_string(level) + ", " + group + ", " + tourId + ")");
  }

 private:
  // Appending may reallocate the vector, so references to earlier lines don't survive a further
  // event.
  void Note(std::string line) { log->push_back(std::move(line)); }
};

}  // namespace testing_shop
