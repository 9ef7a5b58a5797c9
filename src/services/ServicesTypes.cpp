#include "services/ServicesTypes.h"

#include "services/AdsCallerManager.h"
#include "services/AnalyticsInit.h"
#include "services/ConsentManagerz.h"

namespace lh {

void registerServicesTypes(TypeRegistry& registry) {
  registry.add<AdsCallerManager>();
  registry.add<ConsentManagerz>();
  registry.add<AnalyticsInit>();
}

}  // namespace lh
