#pragma once
// The user-interface model: canvases, rect layout, texts, images, sliders,
// scroll bars, buttons and canvas groups. The desktop front end draws these
// and the UiSystem hit-tests them; the game reads and writes them directly.
//
// Layout follows the usual anchor model in canvas units (y up, origin at the
// canvas's lower-left corner); UiSystem turns it into screen pixels.
#include <functional>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/FieldTraits.h"
#include "platform/Math.h"
#include "platform/TypeRegistry.h"
#include "platform/Value.h"

namespace lh {

class CanvasGroup;

// One action a control runs: an operation, found by name on the target, with
// no argument or one int, float, string or bool. A target that is a scene
// object means the first of its components (or the object itself) that has
// the operation.
struct UiBinding {
  AnyHandle target;
  std::string operation;
  Value argument;  // empty: none
};

// In content a binding is a short list: [target, "Operation"] or
// [target, "Operation", argument].
template <>
struct FieldTraits<UiBinding> {
  static constexpr ValueKind kind = ValueKind::List;
  static Value toValue(const UiBinding& b);
  static bool fromValue(const Value& v, UiBinding& out);
};

// Runs the bindings of a control. For value-changed bindings, `changedValue`
// is passed to operations that take a float and have no argument of their own.
// Every failure is one logged error naming the control; nothing else happens.
void invokeBindings(const std::vector<UiBinding>& bindings, const Component& control,
                    const char* eventName, const Value* changedValue = nullptr);

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

// The root of a tree of UI objects, covering the whole screen.
class Canvas : public Behaviour {
  LH_COMPONENT(Canvas)

 public:
  Vec2 referenceResolution{1920.0f, 1080.0f};
  CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
  // 0 matches the width, 1 the height, values between blend the two.
  float matchWidthOrHeight = 0.5f;
  // Canvases with a higher order draw on top.
  int sortingOrder = 0;

  // Screen pixels per canvas unit.
  float scaleFactor(Vec2 screenSize) const;

  void onEnable() override;

  static void reflect(TypeBuilder<Canvas>& t);
};

// Where a UI object sits inside its parent's rectangle.
class RectTransform : public Component {
  LH_COMPONENT(RectTransform)

 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0.0f, 0.0f};
  Vec2 sizeDelta{100.0f, 100.0f};

  // Stretches over the whole parent rectangle.
  void stretchToParent() {
    anchorMin = Vec2(0.0f);
    anchorMax = Vec2(1.0f);
    sizeDelta = Vec2(0.0f);
    anchoredPosition = Vec2(0.0f);
  }

  static void reflect(TypeBuilder<RectTransform>& t);
};

// Shared by the visible elements.
class Graphic : public Behaviour {
 public:
  Color color{1.0f, 1.0f, 1.0f, 1.0f};
  // False: touches pass through this element.
  bool raycastTarget = true;

 protected:
  Graphic() = default;
  template <class T>
  static void reflectGraphic(TypeBuilder<T>& t) {
    t.template field<Color>("color", &T::color).template field<bool>("raycastTarget", &T::raycastTarget);
  }
};

enum class TextAlignment {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight
};

class Text final : public Graphic {
  LH_COMPONENT(Text)

 public:
  std::string text;
  int fontSize = 14;
  TextAlignment alignment = TextAlignment::UpperLeft;

  static void reflect(TypeBuilder<Text>& t);
};

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image final : public Graphic {
  LH_COMPONENT(Image)

 public:
  std::string sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  // Horizontal: 0 fills from the left, 1 from the right; vertical: 0 from
  // the bottom, 1 from the top; radial: the quarter the sweep starts at
  // (0 bottom, 1 right, 2 top, 3 left), clockwise.
  int fillOrigin = 0;

  float fillAmount() const { return fillAmount_; }
  // Clamped to 0..1.
  void setFillAmount(float f);

  static void reflect(TypeBuilder<Image>& t);

 private:
  float fillAmount_ = 1.0f;
};

// Base of the controls a touch can reach.
class Selectable : public Behaviour {
 public:
  bool interactable = true;

  // Interactable, enabled, active, and no canvas group above (or on) its
  // object switches interaction off.
  bool isInteractableInHierarchy() const;

 protected:
  Selectable() = default;
};

class Button final : public Selectable {
  LH_COMPONENT(Button)

 public:
  std::vector<UiBinding> onClick;
  // Hold-to-act: pressed when a touch goes down on the button, released
  // when that touch lifts (wherever it lifts).
  std::vector<UiBinding> onPointerDown;
  std::vector<UiBinding> onPointerUp;

  // Runs the click actions whatever the interactable state.
  void invokeClick();
  // What a touch does. Nothing when the button cannot be interacted with;
  // returns whether the button acted.
  bool pointerClick();
  bool pointerDown();
  // Releases a press this button received; false when it was not pressed.
  bool pointerUp();
  bool isPressed() const { return pressed_; }

  // Actions added from code (not copied by instantiate).
  void addClickListener(std::function<void()> f) { clickListeners_.push_back(std::move(f)); }

  void onDisable() override { pressed_ = false; }

  static void reflect(TypeBuilder<Button>& t);

 private:
  std::vector<std::function<void()>> clickListeners_;
  bool pressed_ = false;
};

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider final : public Selectable {
  LH_COMPONENT(Slider)

 public:
  SliderDirection direction = SliderDirection::LeftToRight;
  std::vector<UiBinding> onValueChanged;

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  bool wholeNumbers() const { return whole_; }
  float value() const { return value_; }
  // 0..1 across the range (0 when the range is empty).
  float normalizedValue() const;

  // Clamped to the range (and rounded when whole numbers); the changed
  // actions run only when the stored value changes.
  void setValue(float v);
  void setValueWithoutNotify(float v) { value_ = constrain(v); }
  void setNormalizedValue(float n);
  // Changing the range re-clamps the value without running the changed actions.
  void setMinValue(float v);
  void setMaxValue(float v);
  void setWholeNumbers(bool on);

  void addValueChangedListener(std::function<void(float)> f) { listeners_.push_back(std::move(f)); }

  static void reflect(TypeBuilder<Slider>& t);

 private:
  float constrain(float v) const;
  void SetValueOp(float v) { setValue(v); }
  float min_ = 0.0f;
  float max_ = 1.0f;
  bool whole_ = false;
  float value_ = 0.0f;
  std::vector<std::function<void(float)>> listeners_;
};

class Scrollbar final : public Selectable {
  LH_COMPONENT(Scrollbar)

 public:
  SliderDirection direction = SliderDirection::LeftToRight;
  std::vector<UiBinding> onValueChanged;

  float value() const { return value_; }
  float size() const { return size_; }
  // Both clamped to 0..1; the changed actions run only on a change of value.
  void setValue(float v);
  void setValueWithoutNotify(float v);
  void setSize(float s);

  void addValueChangedListener(std::function<void(float)> f) { listeners_.push_back(std::move(f)); }

  static void reflect(TypeBuilder<Scrollbar>& t);

 private:
  float value_ = 0.0f;
  float size_ = 0.2f;
  std::vector<std::function<void(float)>> listeners_;
};

// Touch events on any UI object, for actions that are not a control's own
// (a drag on the steering area fading other panels, say). Fires whatever the
// canvas groups' interactable flags say; touches blocked by a group never
// reach it.
class EventTrigger final : public Behaviour {
  LH_COMPONENT(EventTrigger)

 public:
  std::vector<UiBinding> onPointerDown;
  std::vector<UiBinding> onPointerUp;
  // A touch that goes down and lifts on this object without dragging.
  std::vector<UiBinding> onPointerClick;
  // A touch that went down here and moved further than the drag threshold.
  std::vector<UiBinding> onBeginDrag;
  std::vector<UiBinding> onEndDrag;

  static void reflect(TypeBuilder<EventTrigger>& t);
};

// Alpha, interaction and touch blocking for a whole subtree.
class CanvasGroup final : public Behaviour {
  LH_COMPONENT(CanvasGroup)

 public:
  bool interactable = true;
  bool blocksRaycasts = true;
  // Ignores the groups above it.
  bool ignoreParentGroups = false;

  float alpha() const { return alpha_; }
  void setAlpha(float a);  // clamped to 0..1

  static void reflect(TypeBuilder<CanvasGroup>& t);

 private:
  float alpha_ = 1.0f;
};

// What the canvas groups above an object (and on it) add up to.
struct GroupState {
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
};
GroupState groupStateOf(const GameObject& go);

void registerUiTypes(TypeRegistry& registry);

}  // namespace lh
