/*
 * Turns the dated ticket record into a vector sorted by expiry and answers the queries from it.
 * The constructor sorts, and FirstValid relies on that order to find the boundary between expired
 * and valid batches; clearing, total and next expiry all start there. The time comes from the
 * clock passed to each call.
 */
#include "metagame/models/ticket_data.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "metagame/models/json_reading.h"
#include "metagame/models/metagame_utils.h"

namespace metagame {

TicketData::TicketData(const core::Json& data) {
  const core::Json* inner = FindOptional(data, kTicketsDataKey);
  if (inner == nullptr) return;
  const core::Json& record = RequireObjectMember(data, kTicketsDataKey);
  if (FindOptional(record, kTicketsExpirationKey) != nullptr) {
    const core::Json& expirations = RequireObjectMember(record, kTicketsExpirationKey);
    for (const auto& [date, quantity] : expirations.items()) {
      tickets_.push_back({MetagameUtils::SecondsSinceStringDate(date), core::Get<int32_t>(expirations, date)});
    }
  }
  // FirstValid needs ascending expiry: with 200 stored before 100, at time 150 it would stop on
  // the first batch and the expired one would be counted too.
  std::stable_sort(tickets_.begin(), tickets_.end(),
                   [](const Ticket& a, const Ticket& b) { return a.Expiration < b.Expiration; });
  if (const std::optional<std::string> next = core::Get<std::optional<std::string>>(record, kTicketsNextUpdateKey)) {
    // A grant time at or before 1970 is no time.
    const int64_t seconds = MetagameUtils::SecondsSinceStringDate(*next);
    // Otherwise kNoTicketUpdate stays in place.
    if (seconds > 0) next_ticket_update_ = seconds;
  }
}

TicketKind TicketData::GetTicketKind(std::string_view name) {
  if (name == "free_entry_perk") return TicketKind::FreeEntryTicket;
  throw std::invalid_argument("Unknown ticket kind: " + std::string(name));
}

std::vector<Ticket>::const_iterator TicketData::FirstValid(const core::IClock& clock) const {
  const int64_t now = clock.Now();
  return std::find_if(tickets_.begin(), tickets_.end(), [now](const Ticket& t) { return t.Expiration > now; });
}

void TicketData::ClearExpiredTickets(const core::IClock& clock) {
  // With no valid batch left FirstValid gives the end, so the whole vector is erased.
  tickets_.erase(tickets_.cbegin(), FirstValid(clock));
}

int64_t TicketData::GetTotalTickets(const core::IClock& clock) const {
  int64_t total = 0;
  for (auto it = FirstValid(clock); it != tickets_.end(); ++it) total += it->Quantity;
  return total;
}

int64_t TicketData::GetNextTicket(const core::IClock& clock) const {
  const auto first = FirstValid(clock);
  return first == tickets_.end() ? 0 : first->Expiration;
}

}  // namespace metagame
