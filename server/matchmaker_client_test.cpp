/*
 * Checks the registration request and the choice of callback against a recording HTTP client,
 * which keeps the requests it is sent and delivers a preset response when polled.
 */
#include "server/matchmaker_client.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/net/http_client_test_support.h"

namespace server {
namespace {

TEST(MatchmakerClientTest, RegistersTheRoomWithOnePut) {
  auto http = std::make_shared<net_testing::RecordingHttpClient>();
  MatchmakerClient client("http://localhost:9002", http);
  // The client is never polled in this test, so only the request is under test and neither null
  // callback comes into play.
  client.RegisterIntoMatchmaker("soccer", "eu", 8, "pod-1", 3000, nullptr, nullptr);
  ASSERT_EQ(http->requests.size(), 1u);
  const net::HttpRequest& request = http->requests[0];
  EXPECT_EQ(request.method, net::HttpMethod::kPut);
  EXPECT_EQ(request.url, "http://localhost:9002/games/soccer/rooms/default/room/registerRoom");
  EXPECT_EQ(request.headers, (net::HttpHeaders{{"Content-Type", "application/json; charset=UTF-8"}}));
  EXPECT_EQ(request.body,
            R"({"id":"dev-room","gameId":"soccer","roomType":"default","metadata":{"region":"eu","host":"pod-1:3000",)"
            R"("veskel_server_id":"","max_matches":8}})");
}

TEST(MatchmakerClientTest, OnlyStatus200Succeeds) {
  struct Case {
    int32_t status;
    net::HttpError error;
    int32_t reported;  // -1: success
  };
  // clang-format off
  const Case cases[] = {
      {200, net::HttpError::kNone, -1},
      {201, net::HttpError::kNone, 201},
      {500, net::HttpError::kNone, 500},
      {0, net::HttpError::kNetwork, 0},
      {200, net::HttpError::kTooLarge, 200},
  };
  // clang-format on
  for (const Case& c : cases) {
    auto http = std::make_shared<net_testing::RecordingHttpClient>();
    http->response.status = c.status;
    http->response.error = c.error;
    MatchmakerClient client("http://mm", http);
    // -2 means that no callback has run yet. It differs from -1 for success and from each status
    // in the table, so a callback that never runs fails the last check.
    int32_t reported = -2;
    client.RegisterIntoMatchmaker(
        "soccer", "eu", 8, "h", 1, [&] { reported = -1; }, [&](int32_t status) { reported = status; });
    EXPECT_EQ(reported, -2) << "never inside the call";
    http->Poll();
    // The kTooLarge case expects 200 through the failure callback, which shows that the status
    // alone does not decide.
    EXPECT_EQ(reported, c.reported) << c.status;
  }
}

}  // namespace
}  // namespace server
