#pragma once

// TicketData holds one kind of free-entry ticket as the backend sends it:
// batches (expiry second and quantity) ordered by expiry, and when the
// backend next grants tickets. A batch counts until the second before its
// expiry. The queries skip expired batches without changing the record;
// ClearExpiredTickets drops them. Main thread only.

#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "core/clock.h"
#include "core/json/json_object_extensions.h"

namespace metagame {

enum class TicketKind : int32_t { FreeEntryTicket = 0 };

struct Ticket {
  int64_t Expiration = 0;
  int32_t Quantity = 0;
};

class TicketData {
 public:
  static constexpr const char* kTicketsDataKey = "data";
  static constexpr const char* kTicketsExpirationKey = "expirations";
  static constexpr const char* kTicketsNextUpdateKey = "nextUpdate";
  // No grant time known: never due.
  static constexpr int64_t kNoTicketUpdate = std::numeric_limits<int64_t>::max();

  // Reads a ticket record; every member optional. Throws core::JsonError
  // for an expiry key or "nextUpdate" that is no backend date, or an
  // ill-kinded member.
  explicit TicketData(const core::Json& data);

  // "free_entry_perk" -> FreeEntryTicket (exact). Throws std::invalid_argument
  // "Unknown ticket kind: " + name otherwise.
  static TicketKind GetTicketKind(std::string_view name);

  const std::vector<Ticket>& Tickets() const { return tickets_; }
  int64_t NextTicketUpdate() const { return next_ticket_update_; }
  bool DataExpired(const core::IClock& clock) const { return clock.Now() >= next_ticket_update_; }
  // Drops the leading batches whose expiry has come.
  void ClearExpiredTickets(const core::IClock& clock);
  // The summed quantity of the batches still valid.
  int64_t GetTotalTickets(const core::IClock& clock) const;
  // The expiry of the first batch still valid; 0 when none is.
  int64_t GetNextTicket(const core::IClock& clock) const;

 private:
  std::vector<Ticket>::const_iterator FirstValid(const core::IClock& clock) const;

  std::vector<Ticket> tickets_;
  int64_t next_ticket_update_ = kNoTicketUpdate;
};

}  // namespace metagame
