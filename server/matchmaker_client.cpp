/*
 * Builds the PUT that registers a room and hands it to the shared HTTP client together with a
 * response handler. The handler owns both callbacks and captures nothing of the MatchmakerClient,
 * so that object may be gone before the response arrives.
 */
#include "server/matchmaker_client.h"

#include <cassert>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/encoding/percent_encoding.h"

namespace server {

MatchmakerClient::MatchmakerClient(std::string matchmakerUrl, std::shared_ptr<net::IHttpClient> http)
    : matchmaker_url_(std::move(matchmakerUrl)), http_(std::move(http)) {
  assert(http_ != nullptr);
}

void MatchmakerClient::RegisterIntoMatchmaker(const std::string& gameId, const std::string& region, int32_t maxMatches,
                                              const std::string& host, int32_t port, std::function<void()> success,
                                              std::function<void(int32_t status)> failure) {
  static constexpr const char* kRoomType = "default";
  // ordered_json keeps members in insertion order, so the order of these assignments is the order
  // in the body's text.
  nlohmann::ordered_json metadata;
  metadata["region"] = region;
  metadata["host"] = host + ":" + std::to_string(port);
  metadata["veskel_server_id"] = "";
  metadata["max_matches"] = maxMatches;
  nlohmann::ordered_json body;
  body["id"] = "dev-room";
  body["gameId"] = gameId;
  body["roomType"] = kRoomType;
  body["metadata"] = std::move(metadata);

  net::HttpRequest request;
  request.method = net::HttpMethod::kPut;
  request.url =
      matchmaker_url_ + "/games/" + encoding::PercentEncode(gameId) + "/rooms/" + kRoomType + "/room/registerRoom";
  request.headers = {{"Content-Type", "application/json; charset=UTF-8"}};
  request.body = body.dump();
  request.timeout_s = kRegisterTimeoutS;
  request.max_response_bytes = 64 * 1024;
  http_->Send(std::move(request),
              [success = std::move(success), failure = std::move(failure)](const net::HttpResponse& response) {
                // Both tests are needed: a response can carry status 200 together with an error
                // such as kTooLarge, and that is a failure reported with 200. Either callback may
                // be empty, and its outcome is then dropped.
                if (response.error == net::HttpError::kNone && response.status == 200) {
                  if (success) success();
                } else if (failure) {
                  failure(response.status);
                }
              });
}

}  // namespace server
