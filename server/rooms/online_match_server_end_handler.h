#pragma once

// The match server's end-of-match handlers. OnlineMatchServerEndHandler,
// which the router gives every room, names a match's replay "<id>.vrp" in
// the replay uploader, stores replays there, and turns the backend's answer
// to a match-end report into the EndMatch message for the players: one
// result per seat of the descriptor, keyed by metagame id, with the room's
// score of that seat's team. A seat the answer does not list is left out
// (an answer without players gives a message without results). Offer
// metadata that is not a JSON object, or whose members have other types,
// reads as absent. Parse never throws on the answer's content.
// EmptyMatchServerEndHandler names and stores replays alike but parses no
// result; NullOnlineMatchServerEndHandler does nothing. Main loop only.

#include <memory>
#include <string>

#include "gameplay_data/match_data.h"
#include "match/networking/match_ended_message.h"
#include "server/protocol/match_ended_reply.h"
#include "server/rooms/i_replay_uploader.h"
#include "server/rooms/room_services.h"

namespace server::rooms {

// The bag type of an offer: the last chest type of its reward counted
// exactly 1, walking the reward's chests in the given order; "" for none.
std::string ChestRewardType(const protos::PurchasePack& pack);
networking::MatchEndOfferMessage OfferOf(const protos::PurchasePack& pack, const std::string& chestRewardType);
networking::MatchEndArenaOfferMessage ArenaOfferOf(const protos::PurchasePack& pack, const std::string& validUntil,
                                                   const std::string& chestRewardType);

class OnlineMatchServerEndHandler final : public IMatchServerEndMatchHandler {
 public:
  static constexpr const char* kReplayExtension = ".vrp";

  // REQUIRES: neither pointer is null.
  OnlineMatchServerEndHandler(std::shared_ptr<const gameplay_data::MatchData> matchData,
                              std::shared_ptr<IReplayUploader> replayUploader);

  std::string BuildReplayUrl(const std::string& matchId) override;
  // Each offer's bag type is the reply's, read in the order the backend wrote the chests; a player the reply
  // carries no bag types for (an answer made in the process) walks the generated map.
  std::shared_ptr<const networking::IMessageBase> Parse(const protocol::MatchEndedReply& reply,
                                                        const Scores& scores) override;
  void UploadReplay(const std::string& matchId, const networking::Replay& replay) override;

 private:
  // Fixed after construction.
  const std::shared_ptr<const gameplay_data::MatchData> match_data_;
  const std::shared_ptr<IReplayUploader> replay_uploader_;
};

class EmptyMatchServerEndHandler final : public IMatchServerEndMatchHandler {
 public:
  // REQUIRES: `replayUploader` is not null.
  explicit EmptyMatchServerEndHandler(std::shared_ptr<IReplayUploader> replayUploader)
      : replay_uploader_(std::move(replayUploader)) {}

  std::string BuildReplayUrl(const std::string& matchId) override;
  std::shared_ptr<const networking::IMessageBase> Parse(const protocol::MatchEndedReply&, const Scores&) override {
    return std::make_shared<networking::MatchEndedMessage>();
  }
  void UploadReplay(const std::string& matchId, const networking::Replay& replay) override;

 private:
  const std::shared_ptr<IReplayUploader> replay_uploader_;
};

class NullOnlineMatchServerEndHandler final : public IMatchServerEndMatchHandler {
 public:
  std::string BuildReplayUrl(const std::string&) override { return {}; }
  std::shared_ptr<const networking::IMessageBase> Parse(const protocol::MatchEndedReply&, const Scores&) override {
    return std::make_shared<networking::MatchEndedMessage>();
  }
  void UploadReplay(const std::string&, const networking::Replay&) override {}
};

}  // namespace server::rooms
