#include "services/secure_networking.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/world.h"
#include "platform/native/monitoring_library.h"

namespace services {
namespace {

// Keeps every request; Answer delivers the oldest one at the next Poll.
class ScriptedHttpClient final : public net::IHttpClient {
 public:
  uint64_t Send(net::HttpRequest request, net::HttpCallback callback) override {
    sent.push_back(request);
    pending.push_back(std::move(callback));
    return sent.size();
  }
  void Cancel(uint64_t) override {}
  size_t PendingCount() const override { return pending.size(); }
  void Poll() override {
    while (!answers.empty() && !pending.empty()) {
      auto callback = std::move(pending.front());
      pending.pop_front();
      const net::HttpResponse response = answers.front();
      answers.pop_front();
      if (callback) callback(response);
    }
  }
  void Answer(int32_t status, std::string body) {
    net::HttpResponse response;
    response.status = status;
    response.body = std::move(body);
    answers.push_back(response);
  }
  void Fail() {
    net::HttpResponse response;
    response.error = net::HttpError::kNetwork;
    answers.push_back(response);
  }

  std::vector<net::HttpRequest> sent;
  std::deque<net::HttpCallback> pending;
  std::deque<net::HttpResponse> answers;
};

std::optional<std::string> HeaderOf(const net::HttpRequest& request, const std::string& name) {
  for (const auto& [key, value] : request.headers) {
    if (key == name) return value;
  }
  return std::nullopt;
}

TEST(SecureNetworking, RequestAddressJoinsBaseAndPathWithOneSlash) {
  struct Case {
    std::string url, path, expected;
  };
  const Case cases[] = {
      {"https://h.example/base", "//config//", "https://h.example/base/config"},
      {"https://h.example/base/", "/config", "https://h.example/base/config"},
      {"https://h.example", "config/", "https://h.example/config/"},
      {"https://h.example", "/", "https://h.example/"},
      {"https://h.example", "", "https://h.example/"},
  };
  for (const Case& c : cases) {
    const net::HttpRequest request =
        SecureNetworking::CreateRequest(c.url, c.path, net::HttpMethod::kGet, "", "", std::nullopt, nullptr, nullptr);
    EXPECT_EQ(request.url, c.expected) << c.url << " + " << c.path;
  }
}

TEST(SecureNetworking, QueryKeepsKeyAndValueOrderDropsEmptyValuesAndEncodes) {
  NameValueCollection query;
  query.Add("region", "US");
  query.Add("adid", "");
  query.Add("adid", std::nullopt);
  query.Add("abt[x]", "-3");
  query.Add("region", "a b&c");
  query.Add("game_v", "1.2.3");
  const net::HttpRequest request = SecureNetworking::CreateRequest("http://h", "/config", net::HttpMethod::kGet, "", "",
                                                                   std::nullopt, &query, nullptr);
  EXPECT_EQ(request.url, "http://h/config?region=US&region=a%20b%26c&abt%5Bx%5D=-3&game_v=1.2.3");

  NameValueCollection all_empty;
  all_empty.Add("adid", "");
  EXPECT_EQ(
      SecureNetworking::CreateRequest("http://h", "p", net::HttpMethod::kGet, "", "", std::nullopt, &all_empty, nullptr)
          .url,
      "http://h/p?");
}

TEST(SecureNetworking, BasicAuthenticationOnlyWhenLoginAndPasswordAreBothSet) {
  const auto with = [](const std::string& login, const std::string& password, const NameValueCollection* headers) {
    return SecureNetworking::CreateRequest("http://h", "p", net::HttpMethod::kGet, login, password, std::nullopt,
                                           nullptr, headers);
  };
  const net::HttpRequest both = with("user", "pass", nullptr);
  EXPECT_EQ(HeaderOf(both, "Authorization"), "Basic dXNlcjpwYXNz");
  EXPECT_EQ(HeaderOf(both, "Content-Type"), "application/json; charset=UTF-8");
  EXPECT_EQ(HeaderOf(with("user", "", nullptr), "Authorization"), std::nullopt);
  EXPECT_EQ(HeaderOf(with("", "pass", nullptr), "Authorization"), std::nullopt);

  NameValueCollection headers;
  headers.Add("Authorization", "Bearer first");
  headers.Add("Authorization", "Bearer second");
  headers.Add("X-Extra", "1");
  const net::HttpRequest given = with("user", "", &headers);
  EXPECT_EQ(HeaderOf(given, "Authorization"), "Bearer second");
  EXPECT_EQ(HeaderOf(given, "X-Extra"), "1");
}

TEST(SecureNetworking, ResponseSuccessIs2xxOr304) {
  const std::pair<int32_t, bool> cases[] = {{199, false}, {200, true},  {299, true}, {300, false},
                                            {304, true},  {404, false}, {500, false}};
  for (const auto& [status, success] : cases) EXPECT_EQ(Response("body", status).IsSuccess(), success) << status;
  EXPECT_EQ(Response("", 200).DataAsText(), "");
  EXPECT_EQ(Response("h\xC3\xA9", 200).DataAsText(), "h\xC3\xA9");
}

class SecureNetworkingSendTest : public ::testing::Test {
 protected:
  SecureNetworkingSendTest() {
    SecureNetworkingSettings::Of(world).client = client;
    native::InstallMonitoringLibrary(world, monitoring);
  }
  void Get() {
    NameValueCollection query;
    query.Add("adid", "secret-id");
    SecureNetworking::Get(
        world, "http://h.example", "/config", "user", "pass",
        [this](const Response* response) {
          ++calls;
          if (response) answer.emplace(*response);
        },
        &query);
  }

  engine::World world;
  std::shared_ptr<ScriptedHttpClient> client = std::make_shared<ScriptedHttpClient>();
  std::shared_ptr<native::DesktopMonitoringLibrary> monitoring = std::make_shared<native::DesktopMonitoringLibrary>();
  int calls = 0;
  std::optional<Response> answer;
};

TEST_F(SecureNetworkingSendTest, AnswerReachesTheCallbackLaterAndIsMonitoredWithoutTheQuery) {
  Get();
  EXPECT_EQ(calls, 0);
  ASSERT_EQ(client->sent.size(), 1u);
  EXPECT_EQ(client->sent[0].timeout_s, SecureNetworkingSettings::kDefaultTimeoutS);
  client->Answer(404, "nope");
  client->Poll();
  ASSERT_EQ(calls, 1);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->StatusCode(), 404);
  EXPECT_EQ(answer->DataAsText(), "nope");

  ASSERT_EQ(monitoring->events.size(), 1u);
  EXPECT_EQ(monitoring->events[0].name, "SecureNetworking.request");
  const native::MonitoringParameters& parameters = monitoring->events[0].parameters;
  ASSERT_EQ(parameters.size(), 5u);
  EXPECT_EQ(parameters[0], (std::pair<std::string, std::string>{"url", "http://h.example/config"}));
  EXPECT_EQ(parameters[1].second, "GET");
  EXPECT_EQ(parameters[2].second, "404");
  EXPECT_EQ(parameters[3].first, "duration");
  EXPECT_EQ(parameters[4], (std::pair<std::string, std::string>{"contentLength", "4"}));
  for (const auto& [key, value] : parameters) {
    EXPECT_EQ(value.find("secret-id"), std::string::npos);
    EXPECT_EQ(value.find("dXNlcjpwYXNz"), std::string::npos);
  }
}

TEST_F(SecureNetworkingSendTest, TransferWithoutResponseGivesNoResponseAndANullStatus) {
  Get();
  client->Fail();
  client->Poll();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(answer);
  ASSERT_EQ(monitoring->events.size(), 1u);
  const native::MonitoringParameters& parameters = monitoring->events[0].parameters;
  ASSERT_EQ(parameters.size(), 4u);
  EXPECT_EQ(parameters[2], (std::pair<std::string, std::string>{"statusCode", "null"}));
}

}  // namespace
}  // namespace services
