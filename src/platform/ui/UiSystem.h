#pragma once
// Lays the UI model out on a screen, lists it in draw order, and plays
// touches on it. The desktop front end draws from drawList() and feeds its
// mouse and touches to the pointer calls; the headless runner presses
// controls through the same calls, so both reach a control exactly as a
// touch would (an overlay that blocks touches blocks the runner too).
//
// Screen coordinates are pixels with the origin at the top-left corner and
// y growing downwards.
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/EngineModule.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/ui/Ui.h"

namespace lh {

class Engine;

struct UiRect {
  float x = 0.0f;  // left
  float y = 0.0f;  // top
  float width = 0.0f;
  float height = 0.0f;

  bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // The point at fractions (u, v) of the rectangle, v measured from the bottom.
  Vec2 pointAt(float u, float v) const { return {x + width * u, y + height * (1.0f - v)}; }
};

// One UI object that is showing, in draw order.
struct UiElement {
  GameObject* object = nullptr;
  Canvas* canvas = nullptr;  // the root canvas it belongs to
  UiRect rect;
  int depth = 0;              // 0 for the canvas itself
  float alpha = 1.0f;         // the canvas groups' alphas multiplied (the graphic's own colour is separate)
  bool interactable = true;   // as far as canvas groups go
  bool blocksRaycasts = true;
  float scale = 1.0f;         // screen pixels per canvas unit here (font sizes scale with it)
  // The components the front end draws or reaches; null when absent or disabled.
  Image* image = nullptr;
  Text* text = nullptr;
  Button* button = nullptr;
  Slider* slider = nullptr;
  Scrollbar* scrollbar = nullptr;
};

struct UiHit {
  GameObject* object = nullptr;     // the topmost element that takes touches, or null
  GameObject* receiver = nullptr;   // the object (it or above it) whose control or trigger gets the touch
  Selectable* control = nullptr;    // that object's control, or null
  EventTrigger* trigger = nullptr;  // that object's event trigger, or null
};

class UiSystem final : public EngineModule {
 public:
  explicit UiSystem(Engine& engine) : engine_(engine) {}

  // Canvases sign in here when they are enabled.
  void add(Canvas& canvas);

  Vec2 screenSize() const { return screen_; }
  void setScreenSize(Vec2 size) { screen_ = size; }

  // The screen rectangle of a UI object (under an active canvas), or none.
  std::optional<UiRect> screenRect(const GameObject& go) const;
  // Showing UI objects: canvases by sorting order, then hierarchy order
  // (a parent before its children, later siblings on top).
  std::vector<UiElement> drawList() const;

  UiHit hitTest(Vec2 pointer) const;

  // How far (pixels) a touch moves before it counts as a drag.
  static constexpr float kDragThreshold = 10.0f;

  // A touch going down, moving and lifting. Returns whether a control acted.
  bool pointerDown(Vec2 pointer, int pointerId = 0);
  bool pointerMove(Vec2 pointer, int pointerId = 0);
  bool pointerUp(Vec2 pointer, int pointerId = 0);
  bool click(Vec2 pointer, int pointerId = 0);

  // Sees every touch handed to the UI before it acts, for a host that writes
  // down what the player did.
  enum class PointerPhase { Down, Move, Up };
  using PointerObserver = std::function<void(PointerPhase, Vec2 pointer, int pointerId)>;
  void setPointerObserver(PointerObserver observer) { observer_ = std::move(observer); }

  // Touches aimed at an object's control: at the centre of its rectangle, or
  // for sliders and scroll bars at the point for a value fraction. They act
  // only when that control is what a touch there would reach.
  bool clickObject(const GameObject& go);
  bool pressObject(const GameObject& go, int pointerId = 0);
  bool releaseObject(const GameObject& go, int pointerId = 0);
  bool dragSlider(const GameObject& go, float fraction, int pointerId = 0);
  // What a touch at the centre of the object would reach.
  UiHit hitAt(const GameObject& go) const;

 private:
  struct Frame {
    Vec2 origin{0.0f};  // screen position (y up) of the local origin
    Vec2 scale{1.0f};   // screen pixels per local unit
    Vec2 rectMin{0.0f};
    Vec2 rectSize{0.0f};
  };
  Frame rootFrame(const Canvas& canvas) const;
  static Frame childFrame(const Frame& parent, const GameObject& child);
  UiRect toScreen(const Frame& f) const;
  void collect(const GameObject& go, const Frame& frame, Canvas& canvas, int depth, GroupState groups,
               std::vector<UiElement>& out) const;
  bool setFromPointer(Selectable& control, Vec2 pointer, float offset) const;
  std::optional<Vec2> pointFor(const GameObject& go, float fraction) const;

  Engine& engine_;
  Vec2 screen_{1920.0f, 1080.0f};
  PointerObserver observer_;
  struct Press {
    AnyHandle receiver;
    AnyHandle target;   // the control, when it could be interacted with
    AnyHandle trigger;
    float offset = 0.0f;  // where on the handle a slider was grabbed
    Vec2 downAt{0.0f};
    bool dragging = false;
  };
  bool reaches(Vec2 p, const GameObject& go) const;
  std::map<int, Press> pressed_;  // by pointer
  mutable std::size_t lastSize_ = 0;
  mutable std::vector<Handle<Canvas>> canvases_;
};

// Adds the UI system to the engine (once).
UiSystem& installUi(Engine& engine);

}  // namespace lh
