/*
 * Checks that the registered operation types can be used from content. One test looks up
 * controllers and their operations by name, the other instantiates a panel template and compares
 * the copy with it. Each registers the types on a fresh fixture first.
 */
#include "operations/OperationsTypes.h"

#include <string>
#include <vector>

#include "SliderOperationScene.h"
#include "operations/CarTransporterController.h"
#include "operations/ForkliftController.h"
#include "operations/LifterController.h"

namespace lh::test {
namespace {

// Content binds by string, so a renamed or unregistered operation would break a panel without a
// compile error; this list catches it.
TEST(OperationsTypes, ContentReachesEveryControllerAndTheOperationsItBindsByName) {
  Fixture f;
  registerUiTypes(f.engine().types());
  registerOperationsTypes(f.engine().types());
  struct Case {
    const char* type;
    std::vector<const char*> ops;
  };
  const Case cases[] = {
      {"ForkliftController", {"SliderButtonPressed", "ManageUnloadVagBoxes", "ManageWoodenBoxes", "DropWoodenBox"}},
      {"ExcavatorController", {"ManageUnloadLogs", "DriveToTruck", "LiftLogs", "DriveBackToDropLogs", "DropLogs"}},
      {"CargoController", {"ManageUnloadContainer", "DriveToContainer", "AttachContainer", "DriveAwayContainer",
                           "DropContainer", "LiftContainer"}},
      {"CarTransporterController", {"ManageSlider", "LifterOpen", "UnloadCar01", "LifterClose", "UnloadCar02"}},
      {"FoodVanController", {"ManageSlider", "DriveCustomer", "Walking", "RaiseHandForward"}},
      {"AvoidCollisionController", {"ManageSlider", "ContainerAway", "BarrageAway", "ConesAway", "WoodsAway"}},
      {"LifterController", {"StartOperation", "StopOperation", "ButtonActive"}},
  };
  for (const Case& c : cases) {
    const TypeInfo* type = f.engine().types().find(c.type);
    // Asserted, because the loop over the operations dereferences the type.
    ASSERT_NE(type, nullptr) << c.type;
    for (const char* op : c.ops) EXPECT_NE(type->op(op), nullptr) << c.type << "." << op;
  }
}

// A panel template keeps its settings in the copy, and references to its own parts point into the copy.
TEST(OperationsTypes, PanelTemplatesCopyTheirSettings) {
  Fixture f;
  registerUiTypes(f.engine().types());
  registerAnimationTypes(f.engine().types());
  registerOperationsTypes(f.engine().types());
  // The slider and camera are made as children of the template, which is what lets the copy's
  // references be redirected to its own children.
  GameObject& panel = f.engine().defineTemplate("ForkliftPanel");
  Slider& h = f.object("Horizontal", &panel).addComponent<Slider>();
  GameObject& cam = f.object("Cam", &panel);
  auto& fork = panel.addComponent<ForkliftController>();
  fork.horizontalSlider = &h;
  fork._cam_03_woodenBoxes = &cam;
  fork._forkliftDown = "forkliftDown";
  auto& lifter = panel.addComponent<LifterController>();
  // These numbers, one of them negative, should arrive in the copy unchanged.
  lifter.lifterUpLimit = 2.5f;
  lifter.lifterDownLimit = -0.5f;
  lifter.speed = 0.75f;

  GameObject* copy = f.engine().instantiate(panel);
  ASSERT_NE(copy, nullptr);
  const auto* forkCopy = copy->getComponent<ForkliftController>();
  const auto* lifterCopy = copy->getComponent<LifterController>();
  ASSERT_NE(forkCopy, nullptr);
  ASSERT_NE(lifterCopy, nullptr);
  // Compares with the child found inside the copy, so a reference still pointing at the template's
  // slider fails.
  EXPECT_EQ(forkCopy->horizontalSlider.get(), copy->find("Horizontal")->getComponent<Slider>());
  EXPECT_EQ(forkCopy->_cam_03_woodenBoxes.get(), copy->find("Cam"));
  EXPECT_EQ(forkCopy->_forkliftDown, "forkliftDown");
  EXPECT_FLOAT_EQ(lifterCopy->lifterUpLimit, 2.5f);
  EXPECT_FLOAT_EQ(lifterCopy->lifterDownLimit, -0.5f);
  EXPECT_FLOAT_EQ(lifterCopy->speed, 0.75f);
}

}  // namespace
}  // namespace lh::test
