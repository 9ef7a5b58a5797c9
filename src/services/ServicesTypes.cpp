/*
 * Passes the consent and analytics behaviours to the type registry, one add call each.
 */
#include "services/ServicesTypes.h"

#include "platform/TypeRegistry.h"
#include "services/AnalyticsInit.h"
#include "services/ConsentManagerz.h"

namespace lh {

void registerServicesTypes(TypeRegistry& registry) {
  registry.add<ConsentManagerz>();
  registry.add<AnalyticsInit>();
}

}  // namespace lh
