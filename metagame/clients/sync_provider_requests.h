#pragma once

// The account routes that the sign-in providers share: sent off the queue
// without options (strategy None, no retries), with the service's token in
// the body. The body is never logged (it holds the token); an answer that does
// not read is logged by its route alone and fails with "ZET-500". A refusal
// hands `failure` the queue's code. The callbacks hold no provider, so an
// answer that comes after its provider is gone is still safe. Frame-loop only.

#include <string>

#include "core/connection/metagame_client_queue.h"
#include "metagame/clients/i_sync_provider.h"

namespace metagame {

// "playerId", "playerAccessToken", "name" (texts, missing: "") and "trophies" (missing: 0).
// Throws core::JsonError for a member of the wrong kind or an account that is no object.
PlayerRecoveryInfo ReadRecoveryInfo(const core::Json& account);

// A credentials route answered with one account.
void RequestOneAccount(core::IMetagameClientQueue& queue, const std::string& route, core::Json body,
                       ISyncProvider::AccountFound success, ISyncProvider::CodeFailure failure);
// A credentials route answered with "recoveryAccounts": one element is `success`, two are
// `multipleAccounts`, any other count or no such array `failure` with "".
void RequestRecoveryAccounts(core::IMetagameClientQueue& queue, const std::string& route, core::Json body,
                             ISyncProvider::AccountFound success, ISyncProvider::TwoAccounts multipleAccounts,
                             ISyncProvider::CodeFailure failure);
// A link route: `success` with the whole answer.
void RequestLink(core::IMetagameClientQueue& queue, const std::string& route, core::Json body,
                 ISyncProvider::LinkSuccess success, ISyncProvider::CodeFailure failure);

}  // namespace metagame
