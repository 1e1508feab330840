#pragma once

// A UDP relay between one client and a server on 127.0.0.1 that loses,
// delays, reorders and duplicates datagrams on named switches, from a fixed
// seed. It moves datagrams only inside Pump, so a test decides when time
// passes; lag and reordering count in pumps, never in wall time. Tests only.

#include <enet/enet.h>

#include <cstdint>
#include <random>
#include <vector>

namespace net::testing {

class LossyLink {
 public:
  LossyLink(uint16_t server_port, uint32_t seed) : rng_(seed) {
    server_.host = Loopback();
    server_.port = server_port;
    front_ = OpenSocket();
    back_ = OpenSocket();
    ENetAddress bound{};
    enet_socket_get_address(front_, &bound);
    port_ = bound.port;
  }
  ~LossyLink() {
    enet_socket_destroy(front_);
    enet_socket_destroy(back_);
  }
  LossyLink(const LossyLink&) = delete;
  LossyLink& operator=(const LossyLink&) = delete;

  // Where the client connects.
  uint16_t Port() const { return port_; }

  // Named switches: each applies to every datagram from then on, both ways.
  void SetLoss(double probability) { loss_ = probability; }
  void SetDuplication(double probability) { duplication_ = probability; }
  // A reordered datagram is held 1 to 8 pumps longer than the others.
  void SetReordering(double probability) { reordering_ = probability; }
  void SetLagPumps(int pumps) { lag_pumps_ = pumps; }

  // Takes in what arrived on both sides and sends on what is due.
  void Pump() {
    ++pump_;
    Receive(front_, /*to_server=*/true);
    Receive(back_, /*to_server=*/false);
    std::vector<Datagram> waiting;
    for (Datagram& datagram : in_flight_) {
      if (datagram.due_pump > pump_) {
        waiting.push_back(std::move(datagram));
        continue;
      }
      ENetBuffer buffer{datagram.bytes.data(), datagram.bytes.size()};
      if (datagram.to_server) {
        enet_socket_send(back_, &server_, &buffer, 1);
      } else if (know_client_) {
        enet_socket_send(front_, &client_, &buffer, 1);
      }
    }
    in_flight_ = std::move(waiting);
  }

  int Dropped() const { return dropped_; }
  int Duplicated() const { return duplicated_; }

 private:
  struct Datagram {
    std::vector<uint8_t> bytes;
    bool to_server = false;
    int due_pump = 0;
  };

  static enet_uint32 Loopback() {
    ENetAddress address{};
    enet_address_set_host_ip(&address, "127.0.0.1");
    return address.host;
  }
  static ENetSocket OpenSocket() {
    ENetSocket socket = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
    enet_socket_set_option(socket, ENET_SOCKOPT_NONBLOCK, 1);
    ENetAddress address{};
    address.host = Loopback();
    address.port = 0;
    enet_socket_bind(socket, &address);
    return socket;
  }

  void Receive(ENetSocket socket, bool to_server) {
    std::vector<uint8_t> bytes(ENET_PROTOCOL_MAXIMUM_MTU);
    for (;;) {
      ENetAddress from{};
      ENetBuffer buffer{bytes.data(), bytes.size()};
      const int length = enet_socket_receive(socket, &from, &buffer, 1);
      if (length <= 0) return;
      if (to_server) {
        client_ = from;
        know_client_ = true;
      }
      Enqueue({std::vector<uint8_t>(bytes.begin(), bytes.begin() + length), to_server, 0});
    }
  }

  void Enqueue(Datagram datagram) {
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    if (chance(rng_) < loss_) {
      ++dropped_;
      return;
    }
    datagram.due_pump = pump_ + lag_pumps_;
    if (chance(rng_) < reordering_) datagram.due_pump += std::uniform_int_distribution<int>(1, 8)(rng_);
    if (chance(rng_) < duplication_) {
      ++duplicated_;
      Datagram copy = datagram;
      copy.due_pump += 1;
      in_flight_.push_back(std::move(copy));
    }
    in_flight_.push_back(std::move(datagram));
  }

  std::mt19937 rng_;
  ENetAddress server_{};
  ENetAddress client_{};
  bool know_client_ = false;
  ENetSocket front_;
  ENetSocket back_;
  uint16_t port_ = 0;
  std::vector<Datagram> in_flight_;
  int pump_ = 0;
  double loss_ = 0.0;
  double duplication_ = 0.0;
  double reordering_ = 0.0;
  int lag_pumps_ = 0;
  int dropped_ = 0;
  int duplicated_ = 0;
};

}  // namespace net::testing
