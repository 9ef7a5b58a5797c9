#pragma once
// The user-interface model: canvases, rect layout, texts, images, sliders,
// scroll bars, buttons and canvas groups. The desktop front end draws these
// and the UiSystem hit-tests them; the game reads and writes them directly.
//
// Layout follows the usual anchor model in canvas units (y up, origin at the
// canvas's lower-left corner); UiSystem turns it into screen pixels.
//
// Each type has its own header; this one brings in the whole model.
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBinding.h"
#include "platform/ui/UiTypes.h"
