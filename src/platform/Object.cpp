/*
 * Issues and retires the ids behind handles; attach gives up an object's old slot before taking a
 * new one.
 */
#include "platform/Object.h"

namespace lh {

ObjectTable::Id ObjectTable::add(Object* object) {
  std::uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  slots_[slot].object = object;
  ++live_;
  return {slot, slots_[slot].generation};
}

void ObjectTable::remove(Id id) {
  if (id.slot >= slots_.size()) return;
  Slot& s = slots_[id.slot];
  // A repeated remove stops here, so a slot is not freed twice.
  if (s.generation != id.generation) return;
  s.object = nullptr;
  ++s.generation;
  // After 4294967295 the counter wraps to 0, the generation of an unset id, so it skips to 1.
  if (s.generation == 0) s.generation = 1;
  free_.push_back(id.slot);
  --live_;
}

Object::~Object() { detach(); }

void Object::attach(std::shared_ptr<ObjectTable> table) {
  detach();
  table_ = std::move(table);
  id_ = table_->add(this);
}

void Object::detach() {
  if (table_) table_->remove(id_);
  id_ = {};
}

}  // namespace lh
