/*
 * A button press stores its failure in one of the world's slots and then spawns a tester, whose
 * engine callbacks read the slots back and run what they find. Because the slots belong to the
 * world and not to a tester, testers that already exist pick up a newly stored frame failure on
 * their next update. An empty slot is skipped, so a tester spawned with nothing stored does
 * nothing.
 */
#include "assets/debug/crash_tester.h"

#include "platform/engine/game_object.h"
#include "platform/engine/routine.h"
#include "platform/engine/world.h"

namespace debug {

namespace {

struct Slots {
  CrashTester::Action creation;
  CrashTester::Action frame;
  CrashTester::Action routine;
  CrashTester::CrashReporter reporter;
};

Slots& SlotsOf(engine::World& world) { return world.PerWorld<Slots>(); }

engine::Routine RunRoutineSlot(engine::World& world) {
  co_await engine::NextFrame{};
  // The slot is read after the wait, so what runs is the failure stored by then, not the one
  // present at creation.
  if (const CrashTester::Action action = SlotsOf(world).routine) action();
}

}  // namespace

void CrashTester::ThrowException() { throw std::runtime_error("Crash"); }

void CrashTester::NullReference() { throw NullReferenceError("Object reference not set to an instance of an object"); }

CrashTester::ButtonList CrashTester::GetButtons(engine::World& world, const std::string& name,
                                                const std::function<void(Action)>& setter) {
  engine::World* w = &world;
  const auto press = [setter](Action failure) { return [setter, failure] { setter(failure); }; };
  return {
      {"[" + name + "] Exception", press(&CrashTester::ThrowException)},
      {"[" + name + "] Null Ref", press(&CrashTester::NullReference)},
      {"[" + name + "] Engine", press([w] { w->Quit(); })},
      {"[" + name + "] Crash Reporter", press([w] {
         // With no reporter set, the press still stores this failure and spawns a tester, but
         // running it has no effect.
         if (const CrashReporter& report = SlotsOf(*w).reporter) report(std::runtime_error("Forced crash test."));
       })},
  };
}

std::vector<CrashTester::ButtonList> CrashTester::CreateButtons(engine::World& world) {
  engine::World* w = &world;
  const auto setter = [w](Action Slots::*slot) {
    return [w, slot](Action failure) {
      // Stored before the spawn, because the tester's creation step runs during it and reads the
      // slot at once.
      SlotsOf(*w).*slot = std::move(failure);
      Spawn(*w);
    };
  };
  return {GetButtons(world, kPhaseCreation, setter(&Slots::creation)),
          GetButtons(world, kPhaseFrame, setter(&Slots::frame)),
          GetButtons(world, kPhaseRoutine, setter(&Slots::routine))};
}

void CrashTester::Spawn(engine::World& world) { world.CreateGameObject("CrashTester")->AddComponent<CrashTester>(); }

void CrashTester::SetCrashReporter(engine::World& world, CrashReporter reporter) {
  SlotsOf(world).reporter = std::move(reporter);
}

void CrashTester::Awake() {
  engine::World& world = GetWorld();
  // The routine starts before the creation failure so that one frame later it
  // still runs: the creation failure ends this step, not the tester.
  StartRoutine(RunRoutineSlot(world));
  if (const Action action = SlotsOf(world).creation) action();
}

void CrashTester::Update() {
  if (const Action action = SlotsOf(GetWorld()).frame) action();
}

}  // namespace debug
