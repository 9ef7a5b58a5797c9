#pragma once
// What the slider-driven unloading scenes share. Each scene is a fixed table
// of swipe steps, and this one step machine walks any of them: a step names
// the slider that scrubs it, the exact value that ends it, the animator
// parameters the slider drives, and what changes as it ends; the last step
// starts the level clear. The controllers on top keep only their settings,
// their tables and what their scene does before the first swipe.
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/TypeRegistry.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Slider.h"

namespace lh {

class SwipeOperation : public Behaviour {
 public:
  // --- settings
  Handle<Slider> horizontalSlider;
  Handle<Slider> verticalSlider;

  // --- state
  int _step = 0;

  static constexpr float kMsgDelay = 0.5f;

  enum class Axis { Horizontal, Vertical };

  // A table names the deriving controller's members; they are kept as members
  // of this class so one step machine reads every table. Only the owning
  // controller's tables are ever run on it.
  template <class Member>
  struct Setting {
    constexpr Setting() = default;
    template <class Op>
    constexpr Setting(const char* field, Member Op::*m) : name(field), member(static_cast<Member SwipeOperation::*>(m)) {}
    constexpr explicit operator bool() const { return member != nullptr; }
    const char* name = nullptr;
    Member SwipeOperation::*member = nullptr;
  };

  // An animator parameter that follows its step's slider.
  struct Scrub {
    constexpr Scrub(Setting<Handle<Animator>> a, const char* p) : anim(a), parameter(p) {}
    template <class Op>
    constexpr Scrub(const char* field, Handle<Animator> Op::*m, const char* p) : anim(field, m), parameter(p) {}
    Setting<Handle<Animator>> anim;
    const char* parameter;
  };

  // A controller's own extra at one step, for what only its scene does.
  struct Extra {
    constexpr Extra() = default;
    template <class Op>
    constexpr Extra(void (Op::*f)()) : fn(static_cast<void (SwipeOperation::*)()>(f)) {}
    void (SwipeOperation::*fn)() = nullptr;
  };

  struct Step {
    Axis slider = Axis::Horizontal;
    // Compared exactly: a slider clamps to its ends, so 0 and 1 are reachable.
    float end = 1.0f;
    std::vector<Scrub> scrubs{};
    // Played on the first scrub's animator as the step ends.
    const char* plays = nullptr;
    // The next step's parameters follow its slider at once, before it moves.
    bool primesNext = false;
    // The slider goes back to 0 once the step has advanced, so it runs 0 to 1
    // again later; the rewind's own change lands on the next step, which
    // shrugs it off.
    bool rewinds = false;
    Extra whileScrubbing{};
    Extra atEnd{};
    Setting<Handle<GameObject>> cameraOff{};
    Setting<Handle<GameObject>> cameraOn{};
    // What to swipe next; shown `messageDelay` seconds after the step ends.
    std::string message{};
    float messageDelay = kMsgDelay;
  };

  struct Table {
    // Shown kMsgDelay seconds after the panel opens.
    std::string opening{};
    std::vector<Step> steps{};
    // Shown at once with the celebration after the last step.
    std::string closing{};
    bool shakesAtEnd = false;
  };

  // Waits `delay` seconds of game time, then posts the driver message.
  Routine ShowMsg(std::string msg, float delay);

 protected:
  // Step 1 and the opening message.
  void begin(const Table& table);
  // One slider change: scrubs the current step and, at its end value, moves on.
  void swipe(const Table& table);

  // The fields every swipe operation has, and one operation per table
  // parameter, named after it, that sets it from its step's slider.
  template <class Op>
  static void reflectSwipes(TypeBuilder<Op>& t, std::initializer_list<const Table*> tables) {
    t.template field<Handle<Slider>>("horizontalSlider", &SwipeOperation::horizontalSlider)
        .template field<Handle<Slider>>("verticalSlider", &SwipeOperation::verticalSlider)
        .template field<int>("_step", &SwipeOperation::_step);
    for (const Table* table : tables)
      for (const Step& step : table->steps)
        for (const Scrub& scrub : step.scrubs)
          t.op(scrub.parameter, [&step, &scrub](Op& op) { static_cast<SwipeOperation&>(op).scrubOne(step.slider, scrub); });
  }

 private:
  Handle<Slider>& sliderOf(Axis axis) { return axis == Axis::Horizontal ? horizontalSlider : verticalSlider; }
  const char* sliderName(Axis axis) const { return axis == Axis::Horizontal ? "horizontalSlider" : "verticalSlider"; }
  void scrubOne(Axis axis, const Scrub& scrub);
  void scrubAll(const Step& step);
  void run(const Extra& extra);
  void showCamera(const Setting<Handle<GameObject>>& camera, bool on);
  // The level clear starts once, even if a hidden slider is moved by code afterwards.
  bool finished_ = false;
};

}  // namespace lh
