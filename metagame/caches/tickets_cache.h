#pragma once

// TicketsCache holds the player's free-entry tickets per kind: how many are
// valid, when the next batch expires and when the backend grants tickets
// next. Queries never change the held records. A load reads aside and
// commits only once the whole payload has read (a failing load changes
// nothing and notifies nobody); a ticket kind this build does not know is
// logged and skipped, so it cannot empty the others. Before the first load
// every query answers 0 (and nothing is due). Frame-loop only.

#include <cstdint>
#include <map>

#include "core/clock.h"
#include "core/metagame_cache.h"
#include "metagame/models/ticket_data.h"

namespace metagame {

class ITicketsCacheReadonly : public core::IMetagameCacheDelegate<ITicketsCacheReadonly> {
 public:
  // Some held record's NextTicketUpdate has come.
  virtual bool AnyTicketExpired() const = 0;
  // The expiry of the kind's first valid batch; 0 when none.
  virtual int64_t GetNextTicket(TicketKind ticket_kind) const = 0;
  virtual int64_t GetTotalTickets(TicketKind ticket_kind) const = 0;
  // 0 when the kind has no record.
  virtual int64_t NextTicketUpdate(TicketKind ticket_kind) const = 0;
};

class TicketsCache final : public core::MetagameCache<ITicketsCacheReadonly> {
 public:
  static constexpr const char* kTicketsJsonKey = "tickets";

  // REQUIRES: `clock` outlives the cache.
  explicit TicketsCache(const core::IClock& clock) : clock_(clock) {}

  // Nothing for null. Otherwise every kind gets an empty record (no
  // tickets, never due), the payload's kinds replace theirs, and observers
  // are notified. Throws core::JsonError for a malformed payload, leaving
  // the cache unchanged.
  void UpdateCache(const core::Json& data) override;
  // Replaces the records of the kinds the payload {"tickets": {"tickets":
  // {name: record}}} names, without notifying. Throws as UpdateCache.
  void LoadTicketsCache(const core::Json& data);

  bool AnyTicketExpired() const override;
  int64_t GetNextTicket(TicketKind ticket_kind) const override;
  int64_t GetTotalTickets(TicketKind ticket_kind) const override;
  int64_t NextTicketUpdate(TicketKind ticket_kind) const override;

 private:
  using Records = std::map<TicketKind, TicketData>;
  static void ReadInto(Records& records, const core::Json& data);
  const TicketData* Find(TicketKind ticket_kind) const;

  const core::IClock& clock_;
  Records tickets_;
};

}  // namespace metagame
