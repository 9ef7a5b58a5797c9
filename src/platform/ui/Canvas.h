#pragma once
#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/TypeRegistry.h"

namespace lh {

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };
// How a scaled canvas meets a screen of another shape: blend the width and
// height by matchWidthOrHeight, expand so the whole reference layout fits
// (the canvas grows on the longer side; nothing anchored is cut off), or
// shrink so the canvas is covered by it.
enum class CanvasScreenMatch { MatchWidthOrHeight, Expand, Shrink };

// The root of a tree of UI objects, covering the whole screen.
class Canvas : public Behaviour {
  LH_COMPONENT(Canvas)

 public:
  Vec2 referenceResolution{1920.0f, 1080.0f};
  CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
  // 0 matches the width, 1 the height, values between blend the two.
  float matchWidthOrHeight = 0.5f;
  // Expand by default: a layout made for 16:9 stays whole on 4:3, 16:10 and 21:9.
  CanvasScreenMatch screenMatchMode = CanvasScreenMatch::Expand;
  // Canvases with a higher order draw on top.
  int sortingOrder = 0;

  // Screen pixels per canvas unit.
  float scaleFactor(Vec2 screenSize) const;

  void onEnable() override;

  static void reflect(TypeBuilder<Canvas>& t);
};

}  // namespace lh
