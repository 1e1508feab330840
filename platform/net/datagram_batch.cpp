#include "platform/net/datagram_batch.h"

#include <enet/enet.h>
#include <netinet/in.h>
#include <sys/uio.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace net {
namespace {

thread_local DatagramBatch* g_active = nullptr;

size_t TotalBytes(const iovec* iov, size_t count) {
  size_t total = 0;
  for (size_t i = 0; i < count; ++i) total += iov[i].iov_len;
  return total;
}

sockaddr_in ToSocketAddress(const ENetAddress& address) {
  sockaddr_in sin{};
  sin.sin_family = AF_INET;
  sin.sin_port = ENET_HOST_TO_NET_16(address.port);
  sin.sin_addr.s_addr = address.host;
  return sin;
}

void FromSocketAddress(const sockaddr_storage& from, ENetAddress* address) {
  if (address == nullptr || from.ss_family != AF_INET) return;
  sockaddr_in sin{};
  std::memcpy(&sin, &from, sizeof(sin));
  address->host = static_cast<enet_uint32>(sin.sin_addr.s_addr);
  address->port = ENET_NET_TO_HOST_16(sin.sin_port);
}

// ENet's own answers: the length moved, 0 when the socket would block, -1 on any other failure.
int Answer(ssize_t result) {
  if (result >= 0) return static_cast<int>(result);
  return errno == EWOULDBLOCK || errno == EAGAIN ? 0 : -1;
}

}  // namespace

DatagramBatch::DatagramBatch(int socket)
    : socket_(socket),
      in_(kSlots),
      out_(kSlots),
      in_headers_(kSlots),
      out_headers_(kSlots),
      in_vectors_(kSlots),
      out_vectors_(kSlots) {
  for (size_t i = 0; i < kSlots; ++i) {
    in_vectors_[i] = iovec{in_[i].bytes.data(), kSlotBytes};
    in_headers_[i].msg_hdr.msg_iov = &in_vectors_[i];
    in_headers_[i].msg_hdr.msg_iovlen = 1;
    in_headers_[i].msg_hdr.msg_name = &in_[i].address;
    out_vectors_[i].iov_base = out_[i].bytes.data();
    out_headers_[i].msg_hdr.msg_iov = &out_vectors_[i];
    out_headers_[i].msg_hdr.msg_iovlen = 1;
    out_headers_[i].msg_hdr.msg_name = &out_[i].address;
  }
}

DatagramBatch::Active::Active(DatagramBatch* batch, bool send_at_end)
    : batch_(batch), outer_(g_active), send_at_end_(send_at_end) {
  if (batch_ != nullptr) g_active = batch_;
}

DatagramBatch::Active::~Active() {
  if (batch_ == nullptr) return;
  if (send_at_end_) batch_->Send();
  g_active = outer_;
}

DatagramBatch* DatagramBatch::ActiveOn(int socket) {
  return g_active != nullptr && g_active->socket_ == socket ? g_active : nullptr;
}

bool DatagramBatch::Refill() {
  for (size_t i = 0; i < kSlots; ++i) {
    in_headers_[i].msg_hdr.msg_namelen = sizeof(sockaddr_storage);
    in_headers_[i].msg_hdr.msg_flags = 0;
  }
  next_ = 0;
  received_ = 0;
  // A short read left the socket dry a moment ago: ENet's next read, which would find it so, ends its pass without
  // a call. What arrived since is read at the next service, which the socket's readiness calls for.
  if (std::exchange(dry_, false)) return true;
  const int read = recvmmsg(socket_, in_headers_.data(), kSlots, MSG_DONTWAIT, nullptr);
  received_ = read > 0 ? static_cast<size_t>(read) : 0;
  dry_ = read > 0 && received_ < kSlots;
  return read >= 0 || errno == EWOULDBLOCK || errno == EAGAIN || errno == EINTR;
}

int DatagramBatch::Receive(sockaddr_storage& from, socklen_t& from_length, const iovec* iov, size_t count) {
  const size_t room = TotalBytes(iov, count);
  for (;;) {
    if (next_ == received_ && !Refill()) return -1;
    if (next_ == received_) return 0;
    const size_t index = next_++;
    const mmsghdr& header = in_headers_[index];
    const size_t length = header.msg_len;
    // Larger than ENet's largest datagram (or its buffer): dropped, and the others of the batch still count.
    if ((header.msg_hdr.msg_flags & MSG_TRUNC) != 0 || length > room) continue;
    size_t copied = 0;
    for (size_t i = 0; i < count && copied < length; ++i) {
      const size_t part = std::min(iov[i].iov_len, length - copied);
      std::memcpy(iov[i].iov_base, in_[index].bytes.data() + copied, part);
      copied += part;
    }
    from = in_[index].address;
    from_length = header.msg_hdr.msg_namelen;
    // ENet reads datagrams of up to an int's length.
    return static_cast<int>(length);
  }
}

int DatagramBatch::Queue(const sockaddr* to, socklen_t to_length, const iovec* iov, size_t count) {
  const size_t length = TotalBytes(iov, count);
  if (length > kSlotBytes || to_length > static_cast<socklen_t>(sizeof(sockaddr_storage))) return -1;
  if (queued_ == kSlots) Send();
  Slot& slot = out_[queued_];
  size_t copied = 0;
  for (size_t i = 0; i < count; ++i) {
    std::memcpy(slot.bytes.data() + copied, iov[i].iov_base, iov[i].iov_len);
    copied += iov[i].iov_len;
  }
  std::memcpy(&slot.address, to, to_length);
  out_vectors_[queued_].iov_len = length;
  out_headers_[queued_].msg_hdr.msg_namelen = to_length;
  ++queued_;
  return static_cast<int>(length);
}

void DatagramBatch::Send() {
  size_t sent = 0;
  while (sent < queued_) {
    const int result =
        sendmmsg(socket_, out_headers_.data() + sent, static_cast<unsigned>(queued_ - sent), MSG_NOSIGNAL);
    if (result > 0) {
      sent += static_cast<size_t>(result);
    } else if (result == 0 || errno != EINTR) {
      ++sent;  // the socket refused the first of the rest: that one is dropped, as ENet drops an unsent datagram
    }
  }
  queued_ = 0;
}

}  // namespace net

// ENet's socket calls, replaced for the process (the executable's definitions come before the library's). Outside
// an active batch they do what ENet's do.
extern "C" int enet_socket_receive(ENetSocket socket, ENetAddress* address, ENetBuffer* buffers, size_t bufferCount) {
  static_assert(sizeof(ENetBuffer) == sizeof(iovec));
  const auto* iov = reinterpret_cast<const iovec*>(buffers);
  sockaddr_storage from{};
  socklen_t from_length = sizeof(from);
  int length = 0;
  if (net::DatagramBatch* batch = net::DatagramBatch::ActiveOn(socket)) {
    length = batch->Receive(from, from_length, iov, bufferCount);
  } else {
    msghdr header{};
    header.msg_name = &from;
    header.msg_namelen = from_length;
    header.msg_iov = const_cast<iovec*>(iov);
    header.msg_iovlen = bufferCount;
    length = net::Answer(recvmsg(socket, &header, MSG_NOSIGNAL));
    if (length > 0 && (header.msg_flags & MSG_TRUNC) != 0) return -1;
  }
  if (length > 0) net::FromSocketAddress(from, address);
  return length;
}

extern "C" int enet_socket_send(ENetSocket socket, const ENetAddress* address, const ENetBuffer* buffers,
                                size_t bufferCount) {
  const auto* iov = reinterpret_cast<const iovec*>(buffers);
  sockaddr_in to{};
  if (address != nullptr) to = net::ToSocketAddress(*address);
  const auto* name = address != nullptr ? reinterpret_cast<const sockaddr*>(&to) : nullptr;
  const socklen_t name_length = address != nullptr ? sizeof(to) : 0;
  if (net::DatagramBatch* batch = net::DatagramBatch::ActiveOn(socket); batch != nullptr && name != nullptr) {
    const int queued = batch->Queue(name, name_length, iov, bufferCount);
    if (queued >= 0) return queued;
    batch->Send();  // too large to queue: it goes now, after what came before it
  }
  msghdr header{};
  header.msg_name = const_cast<sockaddr*>(name);
  header.msg_namelen = name_length;
  header.msg_iov = const_cast<iovec*>(iov);
  header.msg_iovlen = bufferCount;
  return net::Answer(sendmsg(socket, &header, MSG_NOSIGNAL));
}
