/*
 * Hands the UI component types to the caller's registry, one explicit call per type, so a new UI
 * component needs its own line here as well as its header above.
 */
#include "platform/ui/UiTypes.h"

#include "platform/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DrivingHud.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace lh {

void registerUiTypes(TypeRegistry& registry) {
  registry.add<EventTrigger>();
  registry.add<Canvas>();
  registry.add<RectTransform>();
  registry.add<Text>();
  registry.add<Image>();
  registry.add<Button>();
  registry.add<Slider>();
  registry.add<Scrollbar>();
  registry.add<CanvasGroup>();
  registry.add<DrivingHud>();
}

}  // namespace lh
