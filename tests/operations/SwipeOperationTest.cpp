/*
 * Runs operation tables against the controllers that own them, using the same table as script and
 * as expectation. SwipeScene reads the table first, makes an animator or camera for the names it
 * finds, and sets them on the operation by those names. One test then walks the steps from the
 * opening message to the celebration, checking the step number, sliders, parameters, cameras and
 * messages at the hand-overs. The other calls the parameters' operations by name and checks which
 * slider they follow.
 */
#include "operations/SwipeOperation.h"

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "SliderOperationScene.h"
#include "operations/CarTransporterController.h"
#include "operations/CargoController.h"
#include "operations/ExcavatorController.h"
#include "operations/FoodVanController.h"
#include "operations/ForkliftController.h"
#include "platform/ui/Image.h"

namespace lh::test {
namespace {

using Axis = SwipeOperation::Axis;

// One shipped swipe table and the controller that runs it.
struct SwipeCase {
  const char* name;
  int careerLevel;
  const char* handler;
  const SwipeOperation::Table* table;
  // A plain function pointer, filled with an instance of add<T>(), lets rows with different
  // controller types share one array.
  SwipeOperation& (*add)(SliderOperationScene&, const char* handler);
  // Settings the table does not name but the scene touches.
  void (*extras)(SliderOperationScene&, SwipeOperation&);
};

// GoogleTest finds this function by argument-dependent lookup and prints the name in its messages
// in place of the raw bytes of the struct.
void PrintTo(const SwipeCase& c, std::ostream* os) { *os << c.name; }

template <class T>
SwipeOperation& add(SliderOperationScene& s, const char* handler) {
  return s.addOperation<T>(handler);
}

void noExtras(SliderOperationScene&, SwipeOperation&) {}
void forkliftIcon(SliderOperationScene& s, SwipeOperation& op) {
  s.set(op, "_verticalIcon", s.f.object("VerticalIcon", &s.vertical->gameObject()).addComponent<Image>());
}
void foodBox(SliderOperationScene& s, SwipeOperation& op) { s.set(op, "foodBox", s.f.object("FoodBox", s.root)); }

// The four ForkliftController rows share the handler and the set-up and differ in career level, so
// the level is what must lead the controller to the table named in the row.
const SwipeCase kCases[] = {
    {"Excavator", 9, "ManageUnloadLogs", &ExcavatorController::kUnloadLogs, add<ExcavatorController>, noExtras},
    {"ContainerLifter", 4, "ManageUnloadContainer", &CargoController::kUnloadContainer, add<CargoController>,
     noExtras},
    {"CarTransporter", 11, "ManageSlider", &CarTransporterController::kUnloadCars, add<CarTransporterController>,
     noExtras},
    {"FoodVan", 12, "ManageSlider", &FoodVanController::kHandOverParcel, add<FoodVanController>, foodBox},
    {"ForkliftVegetableBoxes", 5, "SliderButtonPressed", &ForkliftController::kVegetableBoxes,
     add<ForkliftController>, forkliftIcon},
    {"ForkliftLoadWreckedCar", 7, "SliderButtonPressed", &ForkliftController::kLoadWreckedCar,
     add<ForkliftController>, forkliftIcon},
    {"ForkliftUnloadWreckedCar", 8, "SliderButtonPressed", &ForkliftController::kUnloadWreckedCar,
     add<ForkliftController>, forkliftIcon},
    {"ForkliftWoodenBoxes", 14, "SliderButtonPressed", &ForkliftController::kWoodenBoxes, add<ForkliftController>,
     forkliftIcon},
};

// The controller on its panel with an animator and a camera for every name its table uses.
struct SwipeScene : SliderOperationScene {
  explicit SwipeScene(const SwipeCase& k) : SliderOperationScene(k.careerLevel), table(*k.table) {
    op = &k.add(*this, k.handler);
    // Names are gathered over the whole table before anything is created, because several steps
    // may scrub the same animator, which has to be made once with all its parameters and states.
    std::map<std::string, std::vector<std::string>> params, states;
    std::set<std::string> cameras;
    for (const SwipeOperation::Step& step : table.steps) {
      for (const SwipeOperation::Scrub& scrub : step.scrubs) params[scrub.anim.name].push_back(scrub.parameter);
      // A played state belongs to the animator of the step's first scrub, so a step with `plays`
      // must have at least one scrub; front() on an empty list is undefined.
      if (step.plays) states[step.scrubs.front().anim.name].push_back(step.plays);
      for (const auto* cam : {&step.cameraOff, &step.cameraOn})
        if (*cam) cameras.insert(cam->name);
    }
    for (const auto& [field, names] : params) {
      // states[field] creates an empty list for an animator on which no step plays a state, so
      // that animator gets Idle alone.
      anims[field] = &animator(field, names, states[field]);
      set(*op, field, *anims[field]);
    }
    for (const std::string& field : cameras) {
      // Cameras start inactive, so one found active after a hand-over was switched on by the
      // operation.
      cams[field] = &camera(field, false);
      set(*op, field, *cams[field]);
    }
    k.extras(*this, *op);
  }
  Slider* sliderOf(Axis a) const { return a == Axis::Horizontal ? horizontal : vertical; }
  float param(const SwipeOperation::Scrub& scrub) const { return anims.at(scrub.anim.name)->getFloat(scrub.parameter); }

  const SwipeOperation::Table& table;
  SwipeOperation* op = nullptr;
  std::map<std::string, Animator*> anims;
  std::map<std::string, GameObject*> cams;
};

class SwipeTables : public ::testing::TestWithParam<SwipeCase> {};

TEST_P(SwipeTables, WalkTheirStepsInOrderAndEndWithTheCelebration) {
  const SwipeCase& k = GetParam();
  SwipeScene s(k);
  const std::vector<SwipeOperation::Step>& steps = s.table.steps;
  // The loop below leaves at the last step before the hand-over checks, so a table with a single
  // step would never reach them.
  ASSERT_GE(steps.size(), 2u);
  s.open();
  // _step counts from 1 while `steps` is indexed from 0, hence the i + 1 in the checks below.
  EXPECT_EQ(s.op->_step, 1);
  s.expectMessageAfter(s.table.opening, SwipeOperation::kMsgDelay);

  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE("step " + std::to_string(i + 1));
    const SwipeOperation::Step& step = steps[i];
    Slider* mine = s.sliderOf(step.slider);
    Slider* other = s.sliderOf(step.slider == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal);
    const int stepNow = static_cast<int>(i) + 1;

    // Out of order: the other slider reaching either end (a later step's end among them) ends nothing.
    const float otherWas = other->value();
    for (float v : {1.0f, 0.0f, 1.0f}) {
      other->setValue(v);
      EXPECT_EQ(s.op->_step, stepNow) << "the other slider at " << v;
    }
    other->setValueWithoutNotify(otherWas);

    // The wrong way, and just short of the end: the parameters follow, the step stays.
    const float shortOf = step.end == 1.0f ? 0.999f : 0.001f;
    // A step that ends at 1 is tried at 0.5, 0 and 0.999; one that ends at 0 is tried at 0.5, 1
    // and 0.001. Missing the end by a thousandth must not complete it.
    for (float v : {0.5f, 1.0f - step.end, shortOf}) {
      mine->setValue(v);
      EXPECT_EQ(s.op->_step, stepNow) << "its slider at " << v;
      for (const SwipeOperation::Scrub& scrub : step.scrubs) EXPECT_FLOAT_EQ(s.param(scrub), v) << scrub.parameter;
    }

    mine->setValue(step.end);
    for (const SwipeOperation::Scrub& scrub : step.scrubs) EXPECT_FLOAT_EQ(s.param(scrub), step.end) << scrub.parameter;
    if (i + 1 == steps.size()) break;

    const SwipeOperation::Step& next = steps[i + 1];
    EXPECT_EQ(s.op->_step, stepNow + 1);
    EXPECT_EQ(s.shown(s.horizontal), next.slider == Axis::Horizontal);
    EXPECT_EQ(s.shown(s.vertical), next.slider == Axis::Vertical);
    if (step.plays) { EXPECT_EQ(s.anims.at(step.scrubs.front().anim.name)->currentStateName(), step.plays); }
    for (const SwipeOperation::Scrub& scrub : next.scrubs) {
      // A step that does not prime must leave the next parameters at -1, which also shows that
      // probing the other slider wrote nothing to them.
      const float expected = step.primesNext ? s.sliderOf(next.slider)->value() : SliderOperationScene::kUnset;
      EXPECT_FLOAT_EQ(s.param(scrub), expected) << scrub.parameter << (step.primesNext ? " primed" : " not primed");
    }
    if (step.rewinds) { EXPECT_FLOAT_EQ(mine->value(), 0.0f); }
    if (i == 0) { EXPECT_EQ(s.blender->defaultBlend, BlendStyle::HardOut); }
    if (step.cameraOff) { EXPECT_FALSE(s.cams.at(step.cameraOff.name)->activeSelf()) << step.cameraOff.name; }
    if (step.cameraOn) { EXPECT_TRUE(s.cams.at(step.cameraOn.name)->activeSelf()) << step.cameraOn.name; }
    // Waiting here lets this step's message arrive before the next swipe, so the counts of two
    // steps do not mix.
    s.expectMessageAfter(step.message, step.messageDelay);
  }

  EXPECT_FALSE(s.shown(s.horizontal));
  EXPECT_FALSE(s.shown(s.vertical));
  EXPECT_EQ(s.impulse->isPlaying(), s.table.shakesAtEnd);
  s.expectMessageAfter(s.table.closing, 0.0);
  // Hidden sliders moved by code afterwards start nothing more.
  const std::size_t shown = s.messages().size();
  for (float v : {0.5f, 1.0f, 0.0f}) {
    s.horizontal->setValue(v);
    s.vertical->setValue(v);
  }
  s.expectNoMessageFor(1.0);
  EXPECT_EQ(s.messages().size(), shown);
  // Of n steps, n - 1 hand over, and the opening and closing add two. Three steps give 1 + 2 + 1 =
  // 4 messages.
  EXPECT_EQ(shown, steps.size() + 1) << "the opening, one per step that hands over, and the closing";
  s.expectLevelClear();
  EXPECT_EQ(s.errorsMentioning(s.op->typeName()), 0);
}

// Content binds each parameter by name; the operation follows the slider of the step it belongs to.
TEST_P(SwipeTables, EveryParameterIsAnOperationThatFollowsItsStepsSlider) {
  SwipeScene s(GetParam());
  s.open();
  // Two different values, set without running the handlers, show which slider an operation reads.
  s.horizontal->setValueWithoutNotify(0.25f);
  s.vertical->setValueWithoutNotify(0.75f);
  const TypeInfo* type = s.f.engine().types().typeOf(*s.op);
  ASSERT_NE(type, nullptr);
  for (const SwipeOperation::Step& step : s.table.steps) {
    for (const SwipeOperation::Scrub& scrub : step.scrubs) {
      const OpInfo* op = type->op(scrub.parameter);
      ASSERT_NE(op, nullptr) << scrub.parameter;
      // The argument is empty: the value written to the animator has to come from the slider and
      // not from the caller.
      op->call(*s.op, Value{});
      EXPECT_FLOAT_EQ(s.param(scrub), step.slider == Axis::Horizontal ? 0.25f : 0.75f) << scrub.parameter;
    }
  }
  EXPECT_EQ(s.op->_step, 1) << "setting a parameter is not a swipe";
}

// GoogleTest builds test names from these strings, so a row's name must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(ShippedTables, SwipeTables, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace lh::test
