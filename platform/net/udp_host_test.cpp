#include "platform/net/udp_host.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <map>
#include <memory>
#include <vector>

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

// Readable now, without waiting.
bool SocketReadable(const UdpHost& host) {
  pollfd socket{host.SocketDescriptor(), POLLIN, 0};
  return poll(&socket, 1, 0) == 1 && (socket.revents & POLLIN) != 0;
}

// Sends `datagrams` to the host from a socket of no peer; false when it cannot be opened.
bool SendRaw(const UdpHost& host, const std::vector<std::vector<uint8_t>>& datagrams) {
  const int raw = socket(AF_INET, SOCK_DGRAM, 0);
  if (raw < 0) return false;
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(host.Port());
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  for (const auto& bytes : datagrams) {
    sendto(raw, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof(to));
  }
  close(raw);
  return true;
}

// The socket descriptor shows the datagrams only: one who waits on it services until the service answers false.
TEST(UdpHostTest, WaitingSeesDatagramsAndTheEventsEnetAlreadyHoldsTheSocketOnlyDatagrams) {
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
  EXPECT_NE(server->SocketDescriptor(), client->SocketDescriptor());
  EXPECT_FALSE(SocketReadable(*server));

  const uint8_t bytes[] = {1, 2, 3};
  for (int i = 0; i < 3; ++i) client->Send(*slot, 0, /*reliable=*/false, bytes);
  client->Flush();
  ASSERT_TRUE(server->WaitForTraffic(milliseconds(1000)));
  EXPECT_TRUE(SocketReadable(*server));
  UdpEvent event;
  ASSERT_TRUE(server->Service(event));
  EXPECT_EQ(event.type, UdpEvent::Type::kReceive);
  // The socket is dry now, but two packets wait in ENet's queue.
  EXPECT_FALSE(SocketReadable(*server));
  EXPECT_TRUE(server->WaitForTraffic(milliseconds(0)));
  int received = 1;
  while (server->Service(event)) received += event.type == UdpEvent::Type::kReceive;
  EXPECT_EQ(received, 3);
  EXPECT_FALSE(server->WaitForTraffic(milliseconds(1)));
}

// A server that walks its peers once a minute: after the first service's walk (ENet's bandwidth throttle is due
// then), its services and flushes visit only the peers with traffic.
std::unique_ptr<UdpHost> ListeningWithRareWalks(size_t peer_count, bool batch_datagrams = false) {
  UdpHostOptions options;
  options.listen = true;
  options.bind_ip = "127.0.0.1";
  options.peer_count = peer_count;
  options.peer_walk_interval_ms = 60'000;
  options.batch_datagrams = batch_datagrams;
  return UdpHost::Create(options);
}

// Client hosts linked to one server, serviced together.
struct Clients {
  std::vector<std::unique_ptr<UdpHost>> hosts;
  std::map<size_t, std::vector<uint8_t>> received;  // by client: the bytes of every packet, in order
  std::map<size_t, uint32_t> disconnect_codes;

  // Services the server (when there is one; it flushes once its round ends) and every client until `done` holds.
  template <typename Done, typename OnServerEvent>
  bool PumpUntil(UdpHost* server, Done done, OnServerEvent on_server_event) {
    UdpEvent event;
    for (int round = 0; round < 2000 && !done(); ++round) {
      if (server != nullptr) {
        server->WaitForTraffic(milliseconds(1));
        while (server->Service(event)) on_server_event(event);
        server->Flush();
      } else {
        hosts.back()->WaitForTraffic(milliseconds(1));
      }
      for (size_t i = 0; i < hosts.size(); ++i) {
        while (hosts[i]->Service(event)) {
          if (event.type == UdpEvent::Type::kReceive) {
            received[i].insert(received[i].end(), event.data.begin(), event.data.end());
          }
          if (event.type == UdpEvent::Type::kDisconnect) disconnect_codes[i] = event.code;
        }
        hosts[i]->Flush();
      }
    }
    return done();
  }
  template <typename Done>
  bool PumpUntil(UdpHost* server, Done done) {
    return PumpUntil(server, done, [](const UdpEvent&) {});
  }
  bool AllConnected() const {
    for (const auto& host : hosts) {
      if (host->State(0) != UdpPeerState::kConnected) return false;
    }
    return true;
  }
  // The server's flush acknowledged every client's packets: with the server left alone now, each client measures
  // a round trip below ENet's first guess of 500 ms.
  bool Acknowledged() {
    return PumpUntil(nullptr, [&] {
      for (const auto& host : hosts) {
        if (host->RoundTripMs(0) >= 500) return false;
      }
      return true;
    });
  }
  // The server sends each slot (the keys of `slots`) its number; true once every client got a packet.
  template <typename Slots>
  bool EachSlotSent(UdpHost& server, const Slots& slots) {
    for (const auto& entry : slots) {
      const uint8_t bytes[] = {static_cast<uint8_t>(entry.first)};
      server.Send(entry.first, 0, /*reliable=*/true, bytes);
    }
    return PumpUntil(&server, [&] { return received.size() == hosts.size(); });
  }
  // `count` more clients, connecting all at once.
  bool Connect(UdpHost& server, size_t count) {
    for (size_t i = 0; i < count; ++i) {
      hosts.push_back(UdpHost::Create(UdpHostOptions{}));
      if (!hosts.back() || !hosts.back()->Connect("127.0.0.1", server.Port(), 0)) return false;
    }
    return PumpUntil(&server, [&] { return AllConnected(); });
  }
};

TEST(UdpHostTest, BetweenWalksEachPeerIsServedUnderItsOwnSlotAndAnswered) {
  auto server = ListeningWithRareWalks(8);
  ASSERT_NE(server, nullptr);
  Clients clients;
  // All at once, so that connects share passes.
  ASSERT_TRUE(clients.Connect(*server, 5));

  for (size_t i = 0; i < clients.hosts.size(); ++i) {
    for (uint8_t k = 0; k < 3; ++k) {
      const uint8_t bytes[] = {static_cast<uint8_t>(i), k};
      clients.hosts[i]->Send(0, 0, /*reliable=*/true, bytes);
    }
    clients.hosts[i]->Flush();
  }
  std::map<size_t, std::vector<uint8_t>> by_slot;
  int packets = 0;
  ASSERT_TRUE(clients.PumpUntil(
      server.get(), [&] { return packets == 15; },
      [&](const UdpEvent& event) {
        if (event.type != UdpEvent::Type::kReceive) return;
        by_slot[event.slot].insert(by_slot[event.slot].end(), event.data.begin(), event.data.end());
        ++packets;
      }));
  // One client per slot, its packets in order.
  ASSERT_EQ(by_slot.size(), 5u);
  std::map<size_t, size_t> client_of_slot;
  for (const auto& [slot, bytes] : by_slot) {
    ASSERT_EQ(bytes.size(), 6u);
    const uint8_t client = bytes[0];
    EXPECT_EQ(bytes, (std::vector<uint8_t>{client, 0, client, 1, client, 2}));
    client_of_slot[slot] = client;
  }
  EXPECT_EQ(client_of_slot.size(), 5u);
  EXPECT_TRUE(clients.Acknowledged());

  // What the server queues reaches the peer of that slot alone.
  ASSERT_TRUE(clients.EachSlotSent(*server, client_of_slot));
  for (const auto& [slot, client] : client_of_slot) {
    EXPECT_EQ(clients.received[client], std::vector<uint8_t>{static_cast<uint8_t>(slot)});
  }

  const size_t first = client_of_slot.begin()->first;
  server->Disconnect(first, 7);
  ASSERT_TRUE(clients.PumpUntil(server.get(), [&] { return !clients.disconnect_codes.empty(); }));
  EXPECT_EQ(clients.disconnect_codes, (std::map<size_t, uint32_t>{{client_of_slot[first], 7u}}));
}

TEST(UdpHostTest, BetweenWalksAConnectReadAmongOtherPeersDatagramsIsAnswered) {
  auto server = ListeningWithRareWalks(4);
  ASSERT_NE(server, nullptr);
  Clients clients;
  ASSERT_TRUE(clients.Connect(*server, 1));
  // The server reads, in one pass, a connect and then a datagram of the linked peer.
  clients.hosts.push_back(UdpHost::Create(UdpHostOptions{}));
  ASSERT_TRUE(clients.hosts[1]->Connect("127.0.0.1", server->Port(), 0));
  clients.hosts[1]->Flush();
  const uint8_t bytes[] = {1};
  clients.hosts[0]->Send(0, 0, /*reliable=*/true, bytes);
  clients.hosts[0]->Flush();
  ASSERT_TRUE(server->WaitForTraffic(milliseconds(1000)));
  UdpEvent event;
  while (server->Service(event)) {
  }
  server->Flush();
  // The server's answer to the connect went out with that flush: the clients alone complete the link.
  EXPECT_TRUE(clients.PumpUntil(nullptr, [&] { return clients.AllConnected(); }));
}

TEST(UdpHostTest, BetweenWalksDatagramsNamingNoPeerOfTheirAddressAreDropped) {
  auto server = ListeningWithRareWalks(2);
  ASSERT_NE(server, nullptr);
  Clients clients;
  ASSERT_TRUE(clients.Connect(*server, 1));

  // Shorter than a header; a peer id past the host's; the linked peer's id (0) from another address.
  ASSERT_TRUE(SendRaw(*server, {{0x01}, {0x0F, 0xFE, 0, 0, 0, 0}, {0x00, 0x00, 0, 0, 0, 0}}));
  const uint8_t bytes[] = {42};
  clients.hosts[0]->Send(0, 0, /*reliable=*/true, bytes);
  clients.hosts[0]->Flush();
  std::vector<UdpEvent> events;
  ASSERT_TRUE(clients.PumpUntil(
      server.get(), [&] { return !events.empty(); },
      [&](const UdpEvent& event) {
        if (event.type != UdpEvent::Type::kConnect) events.push_back(event);
      }));
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].type, UdpEvent::Type::kReceive);
  EXPECT_EQ(events[0].data, std::vector<uint8_t>{42});
  EXPECT_EQ(server->State(events[0].slot), UdpPeerState::kConnected);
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

// A client whose throttle has seen its round trips climb far above their lowest sends a burst of unreliable
// packets: ENet's throttle drops most of them, a host that keeps it open drops none.
TEST(UdpHostTest, AnOpenThrottleDropsNoUnreliablePacketWhenRoundTripsClimb) {
  constexpr int kPackets = 32;
  for (const bool throttle : {true, false}) {
    SCOPED_TRACE(throttle ? "ENet's throttle" : "kept open");
    auto server = Listening();
    ASSERT_NE(server, nullptr);
    UdpHostOptions options;
    options.throttle_unreliable = throttle;
    Clients clients;
    clients.hosts.push_back(UdpHost::Create(options));
    ASSERT_TRUE(clients.hosts.back()->Connect("127.0.0.1", server->Port(), 0));
    ASSERT_TRUE(clients.PumpUntil(server.get(), [&] { return clients.AllConnected(); }));
    UdpHost& client = *clients.hosts.back();
    // Enough steps down to close ENet's throttle whole.
    client.FeedThrottleRoundTrips(0, /*lowest_ms=*/10, /*rtt_ms=*/200, 16);

    for (int i = 0; i < kPackets; ++i) {
      const uint8_t bytes[] = {static_cast<uint8_t>(i)};
      ASSERT_TRUE(client.Send(0, 0, /*reliable=*/false, bytes));
    }
    // A reliable packet behind them, which the throttle never drops: once it is in, so is all the rest, as
    // every datagram of one flush is on the loopback socket when the flush returns.
    const uint8_t last[] = {0xFF};
    ASSERT_TRUE(client.Send(0, 0, /*reliable=*/true, last));
    client.Flush();
    int received = 0;
    bool last_in = false;
    UdpEvent event;
    auto take = [&] {
      while (server->Service(event)) {
        if (event.type != UdpEvent::Type::kReceive) continue;
        if (event.data == std::vector<uint8_t>{0xFF}) {
          last_in = true;
        } else {
          ++received;
        }
      }
    };
    for (int round = 0; round < 100 && !last_in; ++round) {
      server->WaitForTraffic(milliseconds(10));
      take();
    }
    ASSERT_TRUE(last_in);
    take();
    if (throttle) {
      EXPECT_LT(received, kPackets / 2);
    } else {
      EXPECT_EQ(received, kPackets);
    }
  }
}

// Batched reads and sends: bursts larger than one batch arrive whole and in each peer's order, datagrams too large
// for ENet are dropped without costing the others, and the server's answers (acknowledgements, its own sends) go out.
TEST(UdpHostTest, BatchedDatagramsKeepEachPeersOrderAndDropOnlyTheOversized) {
  auto server = ListeningWithRareWalks(8, /*batch_datagrams=*/true);
  ASSERT_NE(server, nullptr);
  Clients clients;
  ASSERT_TRUE(clients.Connect(*server, 5));

  const std::vector<uint8_t> oversized(5000, 0);
  ASSERT_TRUE(SendRaw(*server, {oversized}));
  // 5 clients x 30 reliable packets, flushed one by one: 150 datagrams, more than two batches.
  constexpr uint8_t kPackets = 30;
  for (uint8_t k = 0; k < kPackets; ++k) {
    for (size_t i = 0; i < clients.hosts.size(); ++i) {
      const uint8_t bytes[] = {static_cast<uint8_t>(i), k};
      clients.hosts[i]->Send(0, 0, /*reliable=*/true, bytes);
      clients.hosts[i]->Flush();
    }
  }
  ASSERT_TRUE(SendRaw(*server, {oversized}));
  std::map<size_t, std::vector<uint8_t>> by_slot;
  int packets = 0;
  ASSERT_TRUE(clients.PumpUntil(
      server.get(), [&] { return packets == 5 * kPackets; },
      [&](const UdpEvent& event) {
        if (event.type != UdpEvent::Type::kReceive) return;
        by_slot[event.slot].insert(by_slot[event.slot].end(), event.data.begin(), event.data.end());
        ++packets;
      }));
  ASSERT_EQ(by_slot.size(), 5u);
  for (const auto& [slot, bytes] : by_slot) {
    ASSERT_EQ(bytes.size(), 2u * kPackets);
    for (uint8_t k = 0; k < kPackets; ++k) EXPECT_EQ(bytes[2 * k + 1], k) << "slot " << slot;
  }
  EXPECT_TRUE(clients.Acknowledged());
  ASSERT_TRUE(clients.EachSlotSent(*server, by_slot));
  for (const auto& [client, bytes] : clients.received) EXPECT_EQ(bytes.size(), 1u) << "client " << client;
}

// A batched host's round of services holds what it sends (here the acknowledgement of a reliable packet) for the
// flush after it, one system call for the round; a wait sends what a caller left held.
TEST(UdpHostTest, BatchedServiceRoundSendsItsAnswersWithTheFlush) {
  auto server = ListeningWithRareWalks(4, /*batch_datagrams=*/true);
  ASSERT_NE(server, nullptr);
  Clients clients;
  ASSERT_TRUE(clients.Connect(*server, 1));
  UdpHost& client = *clients.hosts[0];
  UdpEvent event;
  for (const bool flush : {true, false}) {
    const uint8_t bytes[] = {7};
    ASSERT_TRUE(client.Send(0, 0, /*reliable=*/true, bytes));
    client.Flush();
    int received = 0;
    while (server->Service(event)) received += event.type == UdpEvent::Type::kReceive ? 1 : 0;
    EXPECT_EQ(received, 1);
    EXPECT_FALSE(SocketReadable(client)) << "sent before the flush";
    if (flush) {
      server->Flush();
    } else {
      server->WaitForTraffic(std::chrono::microseconds(0));
    }
    EXPECT_TRUE(SocketReadable(client)) << (flush ? "the flush" : "the wait") << " sent nothing";
    while (client.Service(event)) {
    }
  }
}

}  // namespace
}  // namespace net
