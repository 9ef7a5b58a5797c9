/*
 * Turns calls on a behaviour into work for the engine and its scheduler, and keeps little state of
 * its own beyond the enabled flag. Calls by name are first resolved to a registered operation, and
 * a failed lookup is logged and schedules nothing.
 */
#include "platform/Behaviour.h"

#include "platform/Engine.h"
#include "platform/Log.h"

namespace lh {

void Behaviour::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // Must come after the flag is stored: the engine reads enabled_ to decide between waking and
  // disabling.
  engine().behaviourEnabledChanged(*this);
}

void Behaviour::startRoutine(Routine routine) {
  if (!gameObject().activeInHierarchy()) {
    Log::error(typeName() + " on '" + gameObject().path() +
               "': a timed sequence cannot start while the object is inactive");
    return;
  }
  engine().scheduler().start(std::move(routine), *this);
}

void Behaviour::stopAllRoutines() { engine().scheduler().stopAll(*this); }

namespace {
// Calls by name carry no argument, so only operations without one qualify.
const OpInfo* callableByName(Behaviour& b, std::string_view operation) {
  const OpInfo* op = b.engine().findOperation(b, operation);
  if (op && op->argKind != ValueKind::None) {
    Log::error(b.typeName() + " on '" + b.gameObject().path() + "': operation '" + std::string(operation) +
               "' takes an argument and cannot be called by name alone");
    return nullptr;
  }
  // May be null for an unknown name; findOperation has already logged that, so callers just skip
  // the call.
  return op;
}
}  // namespace

void Behaviour::invoke(std::string_view operation, float delay) {
  // The zero interval goes with the false repeat flag: this call is due once.
  if (const OpInfo* op = callableByName(*this, operation)) engine().scheduler().invoke(*this, *op, delay, 0.0f, false);
}

void Behaviour::invokeRepeating(std::string_view operation, float firstDelay, float interval) {
  if (const OpInfo* op = callableByName(*this, operation))
    engine().scheduler().invoke(*this, *op, firstDelay, interval, true);
}

void Behaviour::cancelInvoke() { engine().scheduler().cancelInvoke(*this); }

void Behaviour::cancelInvoke(std::string_view operation) {
  engine().scheduler().cancelInvoke(*this, operation);
}

bool Behaviour::isInvoking(std::string_view operation) const {
  return engine().scheduler().isInvoking(*this, operation);
}

void startRoutineOn(Object& host, Routine r) {
  // Accepts any Object, so the type is tested at run time; a host that is not a behaviour gets an
  // error and the routine is dropped.
  if (auto* b = dynamic_cast<Behaviour*>(&host)) {
    b->startRoutine(std::move(r));
  } else {
    Log::error(host.typeName() + " '" + host.name() + "' cannot host a timed sequence");
  }
}

}  // namespace lh
