// The services' outside texts and datagrams, the first byte picking the
// reader: a network-time reply against the request it answers, the HTTP time
// service's answer body through the clock that reads it, and the consent
// library's two messages. Each ends in a value or a logged refusal.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>

#include "platform/engine/world.h"
#include "services/gdpr_helper.h"
#include "services/http_clock.h"
#include "services/ntp_format.h"

namespace {

// Answers each request with the body given, at the next Poll.
class AnsweringHttpClient final : public net::IHttpClient {
 public:
  explicit AnsweringHttpClient(std::string body) : body_(std::move(body)) {}
  uint64_t Send(net::HttpRequest, net::HttpCallback callback) override {
    callback_ = std::move(callback);
    return 1;
  }
  void Cancel(uint64_t) override { callback_ = nullptr; }
  size_t PendingCount() const override { return callback_ ? 1 : 0; }
  void Poll() override {
    if (!callback_) return;
    net::HttpResponse response;
    response.status = 200;
    response.status_line = "HTTP/1.1 200 OK";
    response.body = body_;
    std::exchange(callback_, nullptr)(response);
  }

 private:
  std::string body_;
  net::HttpCallback callback_;
};

class RoutineOwner final : public engine::Component {};

void NtpReply(std::span<const uint8_t> input) {
  uint64_t request = 0;
  if (input.size() < sizeof request) return;
  std::memcpy(&request, input.data(), sizeof request);
  (void)services::CheckNtpReply(input.subspan(sizeof request), request);
}

void HttpTime(const std::string& body) {
  engine::World world;
  auto client = std::make_shared<AnsweringHttpClient>(body);
  services::HTTPClock clock("http://127.0.0.1/time", client, world.GetConsole());
  auto* owner = world.CreateGameObject("clock")->AddComponent<RoutineOwner>();
  owner->StartRoutine(clock.Sync());
  for (int frame = 0; frame < 3; ++frame) {
    client->Poll();
    world.RunFrame(0.1f);
  }
  if (clock.Ready()) (void)clock.ServerTime().time_since_epoch().count();
}

void ConsentMessages(const std::string& text) {
  engine::World world;
  auto* binding = services::AndroidGDPRHelperBinding::Instance(world);
  binding->OnConsentResolved(text);
  binding->OnShouldAskForConsentUpdated(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  std::span<const uint8_t> input(data + 1, size - 1);
  const std::string text(input.begin(), input.end());
  switch (data[0] % 3) {
    case 0:
      NtpReply(input);
      break;
    case 1:
      HttpTime(text);
      break;
    case 2:
      ConsentMessages(text);
      break;
  }
  return 0;
}
