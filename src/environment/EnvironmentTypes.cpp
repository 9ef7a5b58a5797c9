#include "environment/EnvironmentTypes.h"

#include "environment/FadeCanvasOnDrag.h"
#include "environment/MessageController.h"
#include "environment/TextTyper.h"
#include "environment/TypeWriterEffect.h"
#include "platform/TypeRegistry.h"

namespace lh {

void registerEnvironmentTypes(TypeRegistry& registry) {
  registry.add<FadeCanvasOnDrag>();
  registry.add<MessageController>();
  registry.add<TextTyper>();
  registry.add<TypeWriterEffect>();
}

}  // namespace lh
