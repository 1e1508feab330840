#include "platform/net/udp_host.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <memory>

namespace net {
namespace {

using std::chrono::milliseconds;

std::unique_ptr<UdpHost> Listening(size_t receive_buffer_bytes = 0) {
  UdpHostOptions options;
  options.listen = true;
  options.bind_ip = "127.0.0.1";
  options.peer_count = 2;
  options.receive_buffer_bytes = receive_buffer_bytes;
  return UdpHost::Create(options);
}

// Services both hosts until `done` holds; false when it did not within a bound.
template <typename Done>
bool PumpUntil(UdpHost& a, UdpHost& b, Done done) {
  UdpEvent event;
  for (int round = 0; round < 2000 && !done(); ++round) {
    a.WaitForTraffic(milliseconds(1));
    while (a.Service(event)) {
    }
    while (b.Service(event)) {
    }
  }
  return done();
}

TEST(UdpHostTest, WaitingSeesDatagramsAndTheEventsEnetAlreadyHolds) {
  auto server = Listening();
  ASSERT_NE(server, nullptr);
  auto client = UdpHost::Create(UdpHostOptions{});
  ASSERT_NE(client, nullptr);
  const auto slot = client->Connect("127.0.0.1", server->Port(), 0);
  ASSERT_TRUE(slot.has_value());
  ASSERT_TRUE(PumpUntil(*server, *client, [&] {
    return client->State(*slot) == UdpPeerState::kConnected && server->State(0) == UdpPeerState::kConnected;
  }));
  EXPECT_FALSE(server->WaitForTraffic(milliseconds(1)));

  const uint8_t bytes[] = {1, 2, 3};
  for (int i = 0; i < 3; ++i) client->Send(*slot, 0, /*reliable=*/false, bytes);
  client->Flush();
  ASSERT_TRUE(server->WaitForTraffic(milliseconds(1000)));
  UdpEvent event;
  ASSERT_TRUE(server->Service(event));
  EXPECT_EQ(event.type, UdpEvent::Type::kReceive);
  // The socket is dry now, but two packets wait in ENet's queue.
  EXPECT_TRUE(server->WaitForTraffic(milliseconds(0)));
  int received = 1;
  while (server->Service(event)) received += event.type == UdpEvent::Type::kReceive;
  EXPECT_EQ(received, 3);
  EXPECT_FALSE(server->WaitForTraffic(milliseconds(1)));
}

TEST(UdpHostTest, TheReceiveBufferGrowsToTheSettingAndNeverShrinks) {
  const size_t ours = Listening()->ReceiveBufferBytes();
  EXPECT_GT(ours, 0u);
  EXPECT_EQ(Listening(1024)->ReceiveBufferBytes(), ours);

  constexpr size_t kWanted = 4 << 20;
  size_t limit = 0;
  std::ifstream("/proc/sys/net/core/rmem_max") >> limit;
  if (geteuid() != 0 && 2 * limit < kWanted)
    GTEST_SKIP() << "the system's limit is below the size and only root may pass it";
  EXPECT_GE(Listening(kWanted)->ReceiveBufferBytes(), kWanted);
}

}  // namespace
}  // namespace net
