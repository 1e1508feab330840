/*
 * Turns the end-of-match results into wire bytes and back. Writing and reading are paired field by
 * field with no tags between the fields, so a change to one side needs the same change at the same
 * place on the other. WriteResult and ReadResult carry one player's result and nest the prize and
 * the two offers as messages of their own, while MatchEndedMessage wraps them in a count. Counts
 * read from the wire go through RequireCount with a smallest entry size before their loops run, so
 * those sizes have to follow the layout as well.
 */
#include "match/networking/match_ended_message.h"

#include <cassert>
#include <limits>

namespace networking {
namespace {

// Bounds for counts read from the wire: the fixed part of one entry plus the
// 2-byte count of each string in it, the shortest a string is on any encoding.
constexpr size_t kMinConsumedItemBytes = 2 + 4;
constexpr size_t kMinTourInfoBytes = 2 + 4 + 1;
// Adds up to 61 bytes: 6 + 28 + 6 + 4 + 6 + 3 + 8. Optional offer bodies and list entries are left
// out because a valid result may have none; counting them would turn short but valid results away.
constexpr size_t kMinResultBytes = 3 * 2            // Id, PlayerName, TourId
                                   + 4 * 4 + 8 + 4  // trophies and currencies
                                   + 4 + 2          // consumed items and tour counts
                                   + 2 + 2          // Score, PlayerId
                                   + 2 + 2 * 2      // Prize
                                   + 3 * 1          // offer flags, Forfeited
                                   + 4 + 4;         // Mu, Sigma
// One team's share of both lists, team and goals (2 + 2) and then team and flag (2 + 1), because
// the reader checks its count once for the two loops.
constexpr size_t kMinReplayEntryBytes = 2 + 2 + 2 + 1;

// A size above this would turn negative in the int16 cast: 32,768 becomes -32,768, which
// MatchEndedMessage and the replay message read as empty.
constexpr size_t kMaxInt16Count = std::numeric_limits<int16_t>::max();

// Mirrors ReadResult line for line. Deltas come before totals, and SoftCurrency is the one 8-byte
// number among them.
void WriteResult(INetworkWriter& writer, const EndMatchPlayerResult& result) {
  writer.Write(result.Id);
  writer.Write(result.TrophiesDelta);
  writer.Write(result.SoftCurrencyDelta);
  writer.Write(result.HardCurrencyDelta);
  writer.Write(result.Trophies);
  writer.Write(result.SoftCurrency);
  writer.Write(result.HardCurrency);
  // This count is an int32, unlike the int16 tour count below; ReadResult relies on the
  // difference.
  writer.Write(static_cast<int32_t>(result.ConsumedItems.size()));
  for (const EndMatchConsumedItem& item : result.ConsumedItems) {
    writer.Write(item.ItemId);
    writer.Write(item.ItemAmount);
  }
  assert(result.TourInfo.size() <= kMaxInt16Count);
  writer.Write(static_cast<int16_t>(result.TourInfo.size()));
  for (const auto& [tour_id, info] : result.TourInfo) {
    writer.Write(tour_id);
    writer.Write(info.Trophies());
    writer.Write(info.Relocked());
  }
  writer.Write(result.Score);
  writer.Write(result.PlayerId);
  writer.Write(result.PlayerName);
  writer.Write(result.TourId);
  WriteMessage(writer, result.Prize);
  // An Offer that is set but has an empty Id counts as none, so it is sent as false and comes back
  // as nullopt rather than as an empty offer.
  const bool has_offer = result.Offer && result.Offer->HasOffer();
  writer.Write(has_offer);
  if (has_offer) WriteMessage(writer, *result.Offer);
  const bool has_arena_offer = result.ArenaOffer && result.ArenaOffer->HasOffer();
  writer.Write(has_arena_offer);
  if (has_arena_offer) WriteMessage(writer, *result.ArenaOffer);
  writer.Write(result.Forfeited);
  writer.Write(result.Mu);
  writer.Write(result.Sigma);
}

EndMatchPlayerResult ReadResult(INetworkReader& reader) {
  EndMatchPlayerResult result;
  result.Id = reader.ReadString();
  result.TrophiesDelta = reader.ReadInt32();
  result.SoftCurrencyDelta = reader.ReadInt32();
  result.HardCurrencyDelta = reader.ReadInt32();
  result.Trophies = reader.ReadInt32();
  result.SoftCurrency = reader.ReadInt64();
  result.HardCurrency = reader.ReadInt32();
  const int32_t items = reader.ReadInt32();
  // Has to come before reserve: a negative count cast to size_t would become an enormous request.
  RequireCount(reader, items, kMinConsumedItemBytes);
  result.ConsumedItems.reserve(static_cast<size_t>(items));
  for (int32_t i = 0; i < items; ++i) {
    EndMatchConsumedItem item;
    item.ItemId = reader.ReadString();
    item.ItemAmount = reader.ReadInt32();
    result.ConsumedItems.push_back(std::move(item));
  }
  const int16_t tours = reader.ReadInt16();
  RequireCount(reader, tours, kMinTourInfoBytes);
  for (int16_t i = 0; i < tours; ++i) {
    std::string tour_id = reader.ReadString();
    const int32_t trophies = reader.ReadInt32();
    const bool relocked = reader.ReadBoolean();
    // Set replaces on an equal key, so a tour id sent twice leaves one entry, holding the later
    // values.
    result.TourInfo.Set(tour_id, gameplay_data::TourInfo(trophies, relocked));
  }
  result.Score = reader.ReadInt16();
  result.PlayerId = reader.ReadInt16();
  result.PlayerName = reader.ReadString();
  result.TourId = reader.ReadString();
  result.Prize = ReadMessage<EndMatchPrize>(reader);
  // The body is read only after a true flag, matching the writer; otherwise the optional stays
  // unset.
  if (reader.ReadBoolean()) result.Offer = ReadMessage<MatchEndOfferMessage>(reader);
  if (reader.ReadBoolean()) result.ArenaOffer = ReadMessage<MatchEndArenaOfferMessage>(reader);
  result.Forfeited = reader.ReadBoolean();
  result.Mu = reader.ReadInt32();
  result.Sigma = reader.ReadInt32();
  return result;
}

}  // namespace

// Written for every result with no flag in front, so a match without a bag still sends all three
// fields.
void EndMatchPrize::Serialize(INetworkWriter& writer) const {
  writer.Write(BagSlot);
  writer.Write(BagType);
  writer.Write(TourId);
}

void EndMatchPrize::Deserialize(INetworkReader& reader) {
  BagSlot = reader.ReadInt16();
  BagType = reader.ReadString();
  TourId = reader.ReadString();
}

// Rewards are taken soft then hard, but costs hard then soft. All four are int32_t, so swapped
// arguments still compile.
MatchEndOfferMessage::MatchEndOfferMessage(std::string id, std::string name, std::string sku,
                                           std::string chest_reward_type, std::string purchase_type,
                                           int32_t soft_currency_reward, int32_t hard_currency_reward,
                                           int32_t hard_currency_cost, int32_t soft_currency_cost, std::string tour_id)
    : Id(std::move(id)),
      Name(std::move(name)),
      Sku(std::move(sku)),
      ChestRewardType(std::move(chest_reward_type)),
      PurchaseType(std::move(purchase_type)),
      SoftCurrencyReward(soft_currency_reward),
      HardCurrencyReward(hard_currency_reward),
      HardCurrencyCost(hard_currency_cost),
      SoftCurrencyCost(soft_currency_cost),
      TourID(std::move(tour_id)) {}

void MatchEndOfferMessage::Serialize(INetworkWriter& writer) const {
  writer.Write(Id);
  writer.Write(Name);
  writer.Write(Sku);
  writer.Write(ChestRewardType);
  writer.Write(PurchaseType);
  writer.Write(SoftCurrencyReward);
  writer.Write(HardCurrencyReward);
  writer.Write(HardCurrencyCost);
  writer.Write(SoftCurrencyCost);
  writer.Write(TourID);
}

void MatchEndOfferMessage::Deserialize(INetworkReader& reader) {
  Id = reader.ReadString();
  Name = reader.ReadString();
  Sku = reader.ReadString();
  ChestRewardType = reader.ReadString();
  PurchaseType = reader.ReadString();
  SoftCurrencyReward = reader.ReadInt32();
  HardCurrencyReward = reader.ReadInt32();
  HardCurrencyCost = reader.ReadInt32();
  SoftCurrencyCost = reader.ReadInt32();
  TourID = reader.ReadString();
}

void MatchEndArenaOfferMessage::Serialize(INetworkWriter& writer) const {
  // The qualified name calls the base version directly; a plain Serialize call would dispatch back
  // here and never end.
  MatchEndOfferMessage::Serialize(writer);
  writer.Write(OfferValue);
  writer.Write(DateString);
}

void MatchEndArenaOfferMessage::Deserialize(INetworkReader& reader) {
  MatchEndOfferMessage::Deserialize(reader);
  OfferValue = reader.ReadInt32();
  DateString = reader.ReadString();
}

// The order of the checks decides: against a forfeiting opponent with 5 goals, a player with 1
// still wins. Equal scores give false from both sides.
bool EndMatchPlayerResult::WonAgainst(const EndMatchPlayerResult& opponent) const {
  if (opponent.Forfeited) return true;
  if (Forfeited) return false;
  return Score > opponent.Score;
}

MatchEndedMessage::MatchEndedMessage(const std::vector<EndMatchPlayerResult>& results) {
  for (const EndMatchPlayerResult& result : results) Result.Set(result.Id, result);
}

std::string MatchEndedMessage::ToString() const {
  // Entries are joined with no separator after the size, and the test pins this exact text.
  std::string text = "Message size: " + std::to_string(Result.size());
  for (const auto& [key, result] : Result) {
    text += "Dict Key: ";
    text += key;
    text += "\n EndMatchPlayerResult";
  }
  return text;
}

void MatchEndedMessage::Serialize(INetworkWriter& writer) const {
  assert(Result.size() <= kMaxInt16Count);
  writer.Write(static_cast<int16_t>(Result.size()));
  // The map key is not sent. The reader rebuilds it from the result's own Id, so key and Id must
  // agree for a round trip to keep the entry.
  for (const auto& [key, result] : Result) WriteResult(writer, result);
}

void MatchEndedMessage::Deserialize(INetworkReader& reader) {
  // Clearing first keeps entries of an earlier read out of a reused message, even when the count
  // turns out to be 0.
  Result.clear();
  const int16_t count = reader.ReadInt16();
  // Returning before RequireCount is what lets zero and negative counts pass as an empty message.
  if (count < 1) return;
  // A count of 2, for example, needs at least 122 bytes to be left.
  RequireCount(reader, count, kMinResultBytes);
  for (int16_t i = 0; i < count; ++i) {
    EndMatchPlayerResult result = ReadResult(reader);
    // Copied before the move, so the key never depends on a string being moved from in the same
    // call.
    std::string id = result.Id;
    Result.Set(id, std::move(result));
  }
}

// The teams in scores drive both lists, so a forfeit entry for a team without a score is not sent.
// Goals are held as int32 but travel as int16, and must fit that range to come back unchanged.
void ReplayMatchEndedMessage::Serialize(INetworkWriter& writer) const {
  assert(scores.size() <= kMaxInt16Count);
  writer.Write(static_cast<int16_t>(scores.size()));
  for (const auto& [team, goals] : scores) {
    writer.Write(static_cast<int16_t>(team));
    writer.Write(static_cast<int16_t>(goals));
  }
  for (const auto& [team, goals] : scores) {
    // Find gives null for a team without an entry, which is sent as false.
    const bool* flag = forfeited.Find(team);
    writer.Write(static_cast<int16_t>(team));
    writer.Write(flag != nullptr && *flag);
  }
}

void ReplayMatchEndedMessage::Deserialize(INetworkReader& reader) {
  scores.clear();
  forfeited.clear();
  const int16_t count = reader.ReadInt16();
  if (count < 1) return;
  RequireCount(reader, count, kMinReplayEntryBytes);
  for (int16_t i = 0; i < count; ++i) {
    const auto team = static_cast<Team>(reader.ReadInt16());
    scores.Set(team, reader.ReadInt16());
  }
  // Reuses the one count from the start of the body. Each entry names its team again, so the flags
  // are matched by team and not by position.
  for (int16_t i = 0; i < count; ++i) {
    const auto team = static_cast<Team>(reader.ReadInt16());
    forfeited.Set(team, reader.ReadBoolean());
  }
}

}  // namespace networking
