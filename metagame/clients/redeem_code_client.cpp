/*
 * Sends the code through the queue and handles the answer in two stages: first both amounts are
 * read, then the caller is told and the player cache credited. Nothing is written until the whole
 * answer has been read.
 */
#include "metagame/clients/redeem_code_client.h"

#include <cassert>
#include <utility>

#include "metagame/clients/client_request.h"
#include "server/protocol/veskel_codes.h"

namespace metagame {

RedeemCodeClient::RedeemCodeClient(core::IMetagameClientQueue& queue, PlayerCache& player_cache)
    : _queue(queue), _playerCache(player_cache) {}

void RedeemCodeClient::RedeemCode(const std::string& code, std::function<void(int32_t soft, int32_t hard)> success,
                                  std::function<void(const std::string& code)> error) {
  // Checked in debug builds only; with NDEBUG the assert is gone, and the tests inside the
  // handlers keep an empty callback from being called.
  assert(success && error);
  core::IMetagameClientQueue::RequestOptions options;
  options.ErrorHandlingStrategy = core::MetagameErrorHandlingStrategy::None;
  _queue.Request(kRedeemRoute, options, BodyOf({{"code", code}}),
                 life_.Guard([this, success = std::move(success), error](const core::Json& answer) {
                   // Both amounts are read as one unit: an answer with softCurrency 10 and no
                   // hardCurrency credits neither.
                   const auto amounts = TryRead(kRedeemRoute, [&] {
                     const core::Json& rewards = core::Get<core::Json>(answer, "rewards");
                     return std::make_pair(core::Get<int32_t>(rewards, "softCurrency"),
                                           core::Get<int32_t>(rewards, "hardCurrency"));
                   });
                   if (!amounts) {
                     if (error) error(std::string(protocol::VeskelCodes::Internal));
                     return;
                   }
                   const auto [soft, hard] = *amounts;
                   // Runs before the credits, so a callback that looks at the wallet sees the old
                   // balance: with 12500/340 and a reward of 100 and 5 it still finds 12500/340.
                   if (success) success(soft, hard);
                   _playerCache.AddHardCurrency(hard);
                   _playerCache.AddSoftCurrency(soft);
                 }),
                 life_.Guard([error](const std::string& failure_code, const core::Json&) {
                   if (error) error(failure_code);
                 }));
}

}  // namespace metagame
