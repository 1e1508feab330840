#pragma once

// The end-of-match bodies: MatchEndedMessage (under EndMatch, server to
// clients) with one EndMatchPlayerResult per player, and
// ReplayMatchEndedMessage (under EndReplayMatch) with the scores and forfeits
// per team. Layouts in FORMAT.md; the wire order of a result is not its
// declaration order. Reading throws FormatError on malformed bytes, every
// count bounded by the bytes left before anything is allocated.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gameplay_data/player_item_info.h"
#include "gameplay_data/player_profiles.h"
#include "match/networking/message_base.h"
#include "match/networking/ordered_map.h"

namespace networking {

// The side of a player and the standing in one tour are the shared gameplay types.
using gameplay_data::Team;
using gameplay_data::TourInfo;

struct EndMatchConsumedItem {
  std::string ItemId;
  int32_t ItemAmount = 0;
  bool operator==(const EndMatchConsumedItem&) const = default;
};

// The bag won by the match; empty when none was.
struct EndMatchPrize final : IMessageBase {
  int16_t BagSlot = 0;
  std::string BagType;
  std::string TourId;

  EndMatchPrize() = default;
  EndMatchPrize(int16_t bag_slot, std::string bag_type, std::string tour_id)
      : BagSlot(bag_slot), BagType(std::move(bag_type)), TourId(std::move(tour_id)) {}

  bool IsEmpty() const { return BagType.empty(); }
  void Serialize(INetworkWriter& writer) const override;
  void Deserialize(INetworkReader& reader) override;
  bool operator==(const EndMatchPrize&) const = default;
};

// A one-time offer unlocked by the match; no offer while Id is empty.
struct MatchEndOfferMessage : IMessageBase {
  std::string Id;
  std::string Name;
  std::string Sku;
  std::string ChestRewardType;
  std::string PurchaseType;
  int32_t SoftCurrencyReward = 0;
  int32_t HardCurrencyReward = 0;
  int32_t HardCurrencyCost = 0;
  int32_t SoftCurrencyCost = 0;
  std::string TourID;

  MatchEndOfferMessage() = default;
  MatchEndOfferMessage(std::string id, std::string name, std::string sku, std::string chest_reward_type,
                       std::string purchase_type, int32_t soft_currency_reward, int32_t hard_currency_reward,
                       int32_t hard_currency_cost, int32_t soft_currency_cost, std::string tour_id);

  bool HasOffer() const { return !Id.empty(); }
  void Serialize(INetworkWriter& writer) const override;
  void Deserialize(INetworkReader& reader) override;
  bool operator==(const MatchEndOfferMessage&) const = default;
};

// The new-tour pack: an offer with a validity end and a value figure. Its
// pair writes or reads the offer first, then its own two fields.
struct MatchEndArenaOfferMessage final : MatchEndOfferMessage {
  int32_t OfferValue = 0;
  std::string DateString;

  MatchEndArenaOfferMessage() = default;
  MatchEndArenaOfferMessage(MatchEndOfferMessage offer, int32_t offer_value, std::string date_string)
      : MatchEndOfferMessage(std::move(offer)), OfferValue(offer_value), DateString(std::move(date_string)) {}

  void Serialize(INetworkWriter& writer) const override;
  void Deserialize(INetworkReader& reader) override;
  bool operator==(const MatchEndArenaOfferMessage&) const = default;
};

// The text form of the nil identifier, the Id of every bot.
inline constexpr std::string_view kNilIdentifier = "00000000-0000-0000-0000-000000000000";

// One player's result. Fields in declaration order, which is also the order
// of its nineteen-value brace initialiser; MatchEndedMessage writes them in
// wire order. An absent offer writes its flag false.
struct EndMatchPlayerResult {
  std::string Id;
  std::string PlayerName;
  int32_t TrophiesDelta = 0;
  int32_t SoftCurrencyDelta = 0;
  int32_t HardCurrencyDelta = 0;
  int32_t Trophies = 0;
  int64_t SoftCurrency = 0;
  int32_t HardCurrency = 0;
  std::vector<EndMatchConsumedItem> ConsumedItems;
  int16_t Score = 0;
  int16_t PlayerId = 0;  // 1 for the first player of the match descriptor, 2 for the second
  std::string TourId;
  EndMatchPrize Prize;
  std::optional<MatchEndOfferMessage> Offer;            // absent on reading when none was sent
  std::optional<MatchEndArenaOfferMessage> ArenaOffer;  // likewise
  bool Forfeited = false;
  OrderedMap<std::string, gameplay_data::TourInfo> TourInfo;  // by tour id
  int32_t Mu = 0;
  int32_t Sigma = 0;

  bool IsBot() const { return Id == kNilIdentifier; }
  // No bag won.
  bool IsEmpty() const { return Prize.IsEmpty(); }
  // True when the opponent forfeited; else false when this player did; else a higher score.
  bool WonAgainst(const EndMatchPlayerResult& opponent) const;
  bool operator==(const EndMatchPlayerResult&) const = default;
};

struct MatchEndedMessage final : IMessageBase {
  OrderedMap<std::string, EndMatchPlayerResult> Result;  // by player id

  MatchEndedMessage() = default;
  // Each result under its own Id; a later one with the same Id replaces an earlier one.
  explicit MatchEndedMessage(const std::vector<EndMatchPlayerResult>& results);

  // Diagnostic text; nothing parses it.
  std::string ToString() const;
  // REQUIRES: at most 32,767 results, and tours per result, as the int16 counts carry.
  void Serialize(INetworkWriter& writer) const override;
  // A count below 1 reads as no results.
  void Deserialize(INetworkReader& reader) override;
  bool operator==(const MatchEndedMessage&) const = default;
};

struct ReplayMatchEndedMessage final : IMessageBase {
  OrderedMap<Team, int32_t> scores;
  OrderedMap<Team, bool> forfeited;

  ReplayMatchEndedMessage() = default;
  ReplayMatchEndedMessage(OrderedMap<Team, int32_t> scores_by_team, OrderedMap<Team, bool> forfeited_by_team)
      : scores(std::move(scores_by_team)), forfeited(std::move(forfeited_by_team)) {}

  // One count, the score entries, then one forfeit entry per scored team (false
  // for a team without one), so the reader's single count always holds.
  void Serialize(INetworkWriter& writer) const override;
  // A count below 1 ends the body.
  void Deserialize(INetworkReader& reader) override;
  bool operator==(const ReplayMatchEndedMessage&) const = default;
};

}  // namespace networking
