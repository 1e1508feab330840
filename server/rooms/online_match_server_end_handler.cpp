/*
 * Builds the match-end message for the players out of the backend's reply, and names and stores
 * the match's replay. Parse joins the reply's entries with the match's own profiles and teams and
 * with the final scores. Purchase packs pass through OfferOf or ArenaOfferOf, which read extra
 * values from the pack's JSON metadata and fall back to defaults when it lacks them. Both end
 * handlers share the file-name and store helpers, so the address they build and the upload use the
 * same name.
 */
#include "server/rooms/online_match_server_end_handler.h"

#include <cassert>
#include <optional>
#include <stdexcept>
#include <vector>

#include "core/json/bounded_json.h"
#include "core/json/json_object_extensions.h"

namespace server::rooms {

namespace {

constexpr int32_t kDefaultOfferValue = 5;

std::string ReplayFileName(const std::string& matchId) {
  return matchId + OnlineMatchServerEndHandler::kReplayExtension;
}

// A member of the JSON object in `metadata`; nullopt when the text is no
// object or the member is absent or of another type.
template <typename T>
std::optional<T> MetadataMember(const std::string& metadata, const char* name) {
  const std::optional<core::Json> object = core::ParseBoundedJsonObject(metadata);
  if (!object) return std::nullopt;
  try {
    return core::Get<std::optional<T>>(*object, name);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// The last key counted exactly 1, walking `chests` in their order.
template <typename Chests>
std::string LastSingleChest(const Chests& chests) {
  // Counts other than 1 are passed over: visiting a, b and c with counts 1, 3 and 1 gives c. With
  // no count of 1 the result is empty.
  std::string found;
  for (const auto& [type, count] : chests) {
    if (count == 1) found = type;
  }
  return found;
}

void StoreReplay(IReplayUploader& uploader, const std::string& matchId, const networking::Replay& replay) {
  uploader.Upload(ReplayFileName(matchId), networking::ReplaySerializer::Serialize(replay));
}

}  // namespace

std::string ChestRewardType(const protos::PurchasePack& pack) { return LastSingleChest(pack.reward().chests()); }

networking::MatchEndOfferMessage OfferOf(const protos::PurchasePack& pack, const std::string& chestRewardType) {
  const std::string tour_id =
      pack.metadata().empty() ? std::string() : MetadataMember<std::string>(pack.metadata(), "TourId").value_or("");
  return networking::MatchEndOfferMessage(pack.packid(), pack.name(), pack.buyinfo().productsku(), chestRewardType,
                                          pack.type(), pack.reward().softcurrency(), pack.reward().hardcurrency(),
                                          pack.buyinfo().hardcurrency(), pack.buyinfo().softcurrency(), tour_id);
}

networking::MatchEndArenaOfferMessage ArenaOfferOf(const protos::PurchasePack& pack, const std::string& validUntil,
                                                   const std::string& chestRewardType) {
  networking::MatchEndOfferMessage offer = OfferOf(pack, chestRewardType);
  // OfferOf has already filled TourID from the member "TourId". An arena offer takes it from
  // "tour" instead, so the value is replaced, by an empty string when "tour" is absent.
  offer.TourID = MetadataMember<std::string>(pack.metadata(), "tour").value_or("");
  // An "offerValue" of 8 gives 8; without the member, or with text in its place, the value is 5.
  const int32_t value = MetadataMember<int32_t>(pack.metadata(), "offerValue").value_or(kDefaultOfferValue);
  return networking::MatchEndArenaOfferMessage(std::move(offer), value, validUntil);
}

OnlineMatchServerEndHandler::OnlineMatchServerEndHandler(std::shared_ptr<const gameplay_data::MatchData> matchData,
                                                         std::shared_ptr<IReplayUploader> replayUploader)
    : match_data_(std::move(matchData)), replay_uploader_(std::move(replayUploader)) {
  assert(match_data_ != nullptr && replay_uploader_ != nullptr);
}

std::string OnlineMatchServerEndHandler::BuildReplayUrl(const std::string& matchId) {
  return replay_uploader_->BuildReplayUrl(ReplayFileName(matchId));
}

void OnlineMatchServerEndHandler::UploadReplay(const std::string& matchId, const networking::Replay& replay) {
  StoreReplay(*replay_uploader_, matchId, replay);
}

std::shared_ptr<const networking::IMessageBase> OnlineMatchServerEndHandler::Parse(
    const protocol::MatchEndedReply& reply, const Scores& scores) {
  const auto& players = reply.response.payload().players();
  std::vector<networking::EndMatchPlayerResult> results;
  // Walking the match's own ids and not the reply's sets the order of the results and ignores
  // reply entries for players outside this match. A player the reply leaves out gets no result, so
  // two ids with one known entry give one result.
  for (const auto& [game_id, metagame_id] : match_data_->MetagameIds()) {
    const auto entry_it = players.find(metagame_id);
    if (entry_it == players.end()) continue;
    const protos::MatchEndedPlayer& entry = entry_it->second;
    // This comparison settles both the profile and the PlayerId below: equal ids give 1, anything
    // else 2. The profile may be null, and the name is then empty.
    const bool first = match_data_->P1() && match_data_->P1()->PlayerId() == metagame_id;
    const auto& profile = first ? match_data_->P1() : match_data_->P2();

    const auto found_bag_types = reply.offerBagTypes.find(metagame_id);
    // Null means the reply carried no bag types for this player, and the chest type is then worked
    // out from the pack. When bag types are present they win, even if the string is empty.
    const protocol::OfferBagTypes* bag_types =
        found_bag_types != reply.offerBagTypes.end() ? &found_bag_types->second : nullptr;

    networking::EndMatchPlayerResult result;
    result.Id = metagame_id;
    result.PlayerName = profile ? profile->Name() : std::string();
    result.TrophiesDelta = entry.trophiesdelta();
    result.SoftCurrencyDelta = entry.softcurrencydelta();
    result.HardCurrencyDelta = entry.hardcurrencydelta();
    result.Trophies = entry.trophies();
    result.SoftCurrency = entry.softcurrency();
    result.HardCurrency = entry.hardcurrency();
    for (const protos::MatchEndedPlayerItem& item : entry.items()) {
      result.ConsumedItems.push_back({item.id(), item.quantity()});
    }
    const auto team = match_data_->TeamsByGameId().find(game_id);
    // The score belongs to the team, so it is found in two steps, from game id to team and from
    // team to score. A miss in either step gives 0.
    const int32_t* score = team != match_data_->TeamsByGameId().end() ? scores.Find(team->second) : nullptr;
    result.Score = static_cast<int16_t>(score != nullptr ? *score : 0);
    result.PlayerId = static_cast<int16_t>(first ? 1 : 2);
    result.TourId = entry.tourid();
    if (entry.has_matchchest()) {
      result.Prize = networking::EndMatchPrize(static_cast<int16_t>(entry.matchchest().position()),
                                               entry.matchchest().subtype(), entry.matchchest().tourid());
    }
    // An empty offer is set first, so a player without a pack still has the field filled. The
    // arena offer below follows the same pattern.
    result.Offer = networking::MatchEndOfferMessage();
    if (entry.has_doubledefeatpack()) {
      result.Offer = OfferOf(entry.doubledefeatpack(),
                             bag_types ? bag_types->doubleDefeatPack : ChestRewardType(entry.doubledefeatpack()));
    }
    result.ArenaOffer = networking::MatchEndArenaOfferMessage();
    if (entry.has_newtourpack()) {
      result.ArenaOffer = ArenaOfferOf(entry.newtourpack(), entry.newtourpackvaliduntil(),
                                       bag_types ? bag_types->newTourPack : ChestRewardType(entry.newtourpack()));
    }
    result.Forfeited = entry.forfeited();
    for (const auto& [tour_id, info] : entry.tourinfo()) {
      result.TourInfo.Set(tour_id, gameplay_data::TourInfo(info.trophies(), info.relocked()));
    }
    result.Mu = entry.mu();
    result.Sigma = entry.sigma();
    results.push_back(std::move(result));
  }
  return std::make_shared<networking::MatchEndedMessage>(results);
}

std::string EmptyMatchServerEndHandler::BuildReplayUrl(const std::string& matchId) {
  return replay_uploader_->BuildReplayUrl(ReplayFileName(matchId));
}

void EmptyMatchServerEndHandler::UploadReplay(const std::string& matchId, const networking::Replay& replay) {
  StoreReplay(*replay_uploader_, matchId, replay);
}

}  // namespace server::rooms
