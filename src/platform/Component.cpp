/*
 * Forwards questions about transform, engine and tag to the owning object, so owner_ must be set
 * before these are called.
 */
#include "platform/Component.h"

#include "platform/GameObject.h"

namespace lh {

Transform& Component::transform() const { return owner_->transform(); }
Engine& Component::engine() const { return owner_->engine(); }
const std::string& Component::tag() const { return owner_->tag(); }
bool Component::compareTag(std::string_view t) const { return owner_->compareTag(t); }

}  // namespace lh
