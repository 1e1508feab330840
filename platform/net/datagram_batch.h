#pragma once

// DatagramBatch moves one ENet socket's datagrams in batches: a read takes
// every datagram waiting (up to kSlots) with one recvmmsg and hands them to
// ENet one at a time, and the sends ENet makes meanwhile are queued and go
// out together with one sendmmsg at Send. ENet reads and writes its socket
// through enet_socket_receive and enet_socket_send, which this file
// replaces for the process: a call on the socket of the batch that is
// Active on the calling thread goes through the batch; any other call does
// what ENet's own does. Datagrams read and not yet handed over keep their
// order ahead of the socket's (Pending). Frame-loop only.

#include <sys/socket.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace net {

class DatagramBatch {
 public:
  // Datagrams one system call reads or sends at most.
  static constexpr size_t kSlots = 64;
  // ENet's largest datagram.
  static constexpr size_t kSlotBytes = 4096;

  explicit DatagramBatch(int socket);
  DatagramBatch(const DatagramBatch&) = delete;
  DatagramBatch& operator=(const DatagramBatch&) = delete;

  int Socket() const { return socket_; }
  // Datagrams read from the socket and not yet handed to ENet.
  bool Pending() const { return next_ < received_; }
  // Sends what was queued, in order; what the socket refuses is dropped, as
  // ENet drops a datagram it cannot send.
  void Send();

  // The batch the ENet calls on its socket go through on this thread while
  // the scope lasts; at its end the queued sends go out, or with
  // `send_at_end` false wait for a later scope's end (a service's answers
  // then leave with the flush after it). Null: none.
  class Active {
   public:
    explicit Active(DatagramBatch* batch, bool send_at_end = true);
    ~Active();
    Active(const Active&) = delete;
    Active& operator=(const Active&) = delete;

   private:
    DatagramBatch* const batch_;
    DatagramBatch* const outer_;
    const bool send_at_end_;
  };

  // For the replaced ENet calls; `iov` are ENet's buffers (ENetBuffer is an iovec).
  static DatagramBatch* ActiveOn(int socket);
  // Bytes of the next datagram copied into `iov`, its sender in `from`: 0 when none waits, -1 when it does not fit.
  int Receive(sockaddr_storage& from, socklen_t& from_length, const struct iovec* iov, size_t count);
  // Queues a datagram of `iov` to `to`; its length, or -1 when it is larger than a slot.
  int Queue(const sockaddr* to, socklen_t to_length, const struct iovec* iov, size_t count);

 private:
  struct Slot {
    std::array<uint8_t, kSlotBytes> bytes;
    sockaddr_storage address;
  };

  bool Refill();

  const int socket_;
  std::vector<Slot> in_;
  std::vector<Slot> out_;
  std::vector<struct mmsghdr> in_headers_;
  std::vector<struct mmsghdr> out_headers_;
  std::vector<struct iovec> in_vectors_;
  std::vector<struct iovec> out_vectors_;
  size_t received_ = 0;  // datagrams in `in_`
  size_t next_ = 0;      // the next of them to hand over
  size_t queued_ = 0;    // datagrams in `out_`
  bool dry_ = false;     // the last read took fewer than kSlots: the socket was empty after it
};

}  // namespace net
