/*
 * Fills a map of ticket records per kind from backend JSON and answers time-dependent questions
 * about them. Both load paths run ReadInto on a set that LoadAside swaps in only after the whole
 * read succeeds; UpdateCache also resets the set first and notifies afterwards. The queries go
 * through Find and pass the clock to the record, so an answer can change with time though no load
 * has happened.
 */
#include "metagame/caches/tickets_cache.h"

#include <stdexcept>

#include "core/logging/logger.h"
#include "metagame/caches/cache_load.h"
#include "metagame/models/json_reading.h"

namespace metagame {
void TicketsCache::UpdateCache(const core::Json& data) {
  if (data.is_null()) return;
  LoadAside(tickets_, [&data](Records& next) {
    next.clear();
    // Seeded before the read so that a payload omitting this kind still leaves a record:
    // NextTicketUpdate then answers the largest int64 instead of the 0 used for a missing record.
    next.insert_or_assign(TicketKind::FreeEntryTicket, TicketData(core::Json::object()));
    ReadInto(next, data);
  });
  // Reached only when the load did not throw, so observers see the new records.
  NotifyObservers();
}

void TicketsCache::LoadTicketsCache(const core::Json& data) {
  LoadAside(tickets_, [&data](Records& next) { ReadInto(next, data); });
}

void TicketsCache::ReadInto(Records& records, const core::Json& data) {
  // A missing level reads as an empty object, so {} names no kinds and the loop does nothing,
  // while {"tickets": 3} throws.
  const core::Json& kinds = ObjectMemberOrEmpty(ObjectMemberOrEmpty(data, kTicketsJsonKey), kTicketsJsonKey);
  for (const auto& [name, record] : kinds.items()) {
    TicketKind kind;
    try {
      kind = TicketData::GetTicketKind(name);
    } catch (const std::invalid_argument&) {
      // A kind newer than this build must not cost the player the kinds it knows.
      core::Logger::LogError("Unknown ticket kind: {name}", name);
      continue;
    }
    // Assigning, not just inserting, lets the payload replace the seeded or previously held record
    // of the kind.
    records.insert_or_assign(kind, TicketData(RequireObjectElement(record, "tickets")));
  }
}

const TicketData* TicketsCache::Find(TicketKind ticket_kind) const {
  const auto it = tickets_.find(ticket_kind);
  return it == tickets_.end() ? nullptr : &it->second;
}

bool TicketsCache::AnyTicketExpired() const {
  for (const auto& [kind, record] : tickets_) {
    if (record.DataExpired(clock_)) return true;
  }
  return false;
}

int64_t TicketsCache::GetNextTicket(TicketKind ticket_kind) const {
  const TicketData* record = Find(ticket_kind);
  return record == nullptr ? 0 : record->GetNextTicket(clock_);
}

int64_t TicketsCache::GetTotalTickets(TicketKind ticket_kind) const {
  const TicketData* record = Find(ticket_kind);
  return record == nullptr ? 0 : record->GetTotalTickets(clock_);
}

int64_t TicketsCache::NextTicketUpdate(TicketKind ticket_kind) const {
  const TicketData* record = Find(ticket_kind);
  return record == nullptr ? 0 : record->NextTicketUpdate();
}

}  // namespace metagame
