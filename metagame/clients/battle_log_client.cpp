/*
 * Serves match history from the cache while it is fresh, and otherwise sends a request whose
 * answer is written to the cache before the caller is given the cache's history. On the cached
 * path the callback runs before GetBattleLogs returns, so a caller cannot count on holding the
 * return value by then.
 */
#include "metagame/clients/battle_log_client.h"

#include "metagame/clients/client_request.h"

namespace metagame {

int32_t BattleLogClient::GetBattleLogs(Success success, Failure failure) {
  if (!_battleLogCache.Expired()) {
    if (success) success(_battleLogCache.GetHistory());
    return kAnsweredFromCache;
  }
  return _queue.RequestOffQueue(kMatchHistoryRoute, BodyOf(core::Json::object()),
                                life_.Guard([this, success, failure](const core::Json& payload) {
                                  // The lambda returns true only to give TryRead a value to wrap.
                                  // An empty result means the payload did not read, so the caller
                                  // gets a failure.
                                  const bool read = TryRead(kMatchHistoryRoute, [&] {
                                                      _battleLogCache.UpdateCache(payload);
                                                      return true;
                                                    }).has_value();
                                  if (!read) {
                                    if (failure) failure("ZET-500");
                                  } else if (success) {
                                    success(_battleLogCache.GetHistory());
                                  }
                                }),
                                life_.Guard([failure](const std::string& code, const core::Json&) {
                                  if (failure) failure(code);
                                }));
}

}  // namespace metagame
