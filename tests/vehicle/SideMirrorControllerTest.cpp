/*
 * Presses the side mirror buttons and checks that the mirror view, the truck's mirror camera and
 * the button icon change together. mirrors() builds the controller with its views and icons, and
 * truck() builds a vehicle whose manager holds the two cameras; enabling a manager makes the
 * mirrors apply their state to it. The saved mode decides whether the career or driving school
 * manager is used, and the device memory decides whether mirrors are allowed at all. Both are set
 * before mirrors() is called.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/SaveKeys.h"
#include "gameplay/GameplayTypes.h"
#include "objectives/ObjectivesTypes.h"
#include "objectives/VehicleManager.h"
#include "openworld/DriverMessagesScene.h"
#include "platform/ui/Ui.h"
#include "support/Fixture.h"
#include "vehicle/SideMirrorController.h"
#include "vehicle/VehicleTypes.h"

namespace lh::test {

// The driving school's vehicle manager as the mirrors see it: by its
// registered name and its two camera settings.
class DS_VehicleManager : public Behaviour {
  LH_COMPONENT(DS_VehicleManager)

 public:
  Handle<GameObject> rightMirrorCam;
  Handle<GameObject> leftMirrorCam;
  // Publishes the two cameras under their field names, which is how code that knows this type just
  // by its registered name can reach them.
  static void reflect(TypeBuilder<DS_VehicleManager>& t) {
    t.field("rightMirrorCam", &DS_VehicleManager::rightMirrorCam)
        .field("leftMirrorCam", &DS_VehicleManager::leftMirrorCam);
  }
};

namespace {

const Color kPress{0.2f, 0.8f, 1.0f, 1.0f};
const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

// The two camera objects of one truck, kept so that tests with two trucks can tell whose camera
// was switched.
struct Cams {
  GameObject* right = nullptr;
  GameObject* left = nullptr;
};

class SideMirrorControllerTest : public ::testing::Test {
 protected:
  // messages is built from f and is declared after it, so the fixture is ready by then. It
  // supplies the banner that the memory tests read.
  SideMirrorControllerTest() : messages(f) {
    Engine& e = f.engine();
    registerUiTypes(e.types());
    registerObjectivesTypes(e.types());
    registerGameplayTypes(e.types());
    registerVehicleTypes(e.types());
    // The stand-in takes the registered name over from the real manager.
    f.engine().types().add<DS_VehicleManager>();
    // Both static instances are cleared, so no controller or truck of an earlier test is picked
    // up.
    SideMirrorController::instance.reset();
    VehicleManager::instance.reset();
    e.save().set(keys::Mode, keys::kCareer);
    // Comfortably above the limit of 3072, so mirrors work unless a test lowers the figure.
    e.device().overrideSystemMemoryMB(4096);
  }

  SideMirrorController& mirrors() {
    GameObject& go = f.object("Mirrors");
    go.setActive(false);
    SideMirrorController& m = go.addComponent<SideMirrorController>();
    // Both views start hidden, and each is stored in its controller field through the paired
    // pointer.
    for (auto [name, slot] : {std::pair{"RightMirror", &m.rightMirror}, {"LeftMirror", &m.leftMirror}}) {
      GameObject& view = f.object(name);
      view.setActive(false);
      *slot = view;
    }
    m.rightMirrorIcon = f.object("RightIcon").addComponent<Image>();
    m.leftMirrorIcon = f.object("LeftIcon").addComponent<Image>();
    // Grey is neither the pressed colour nor the white of a mirror switched off, so an icon that
    // is still grey was never touched.
    m.rightMirrorIcon->color = kGrey;
    m.leftMirrorIcon->color = kGrey;
    m.pressColor = kPress;
    go.setActive(true);
    f.step();
    return m;
  }

  // A truck enabled with its manager; its mirror cameras start off.
  template <class Manager>
  Cams truck(const std::string& name) {
    // Works for either manager type, because both have the same two camera fields. The object
    // stays inactive until they are filled, since enabling the manager is what makes the mirrors
    // look at them.
    GameObject& go = f.object(name);
    go.setActive(false);
    Cams cams;
    cams.right = &f.object("RightCam", &go);
    cams.left = &f.object("LeftCam", &go);
    cams.right->setActive(false);
    cams.left->setActive(false);
    Manager& m = go.addComponent<Manager>();
    m.rightMirrorCam = *cams.right;
    m.leftMirrorCam = *cams.left;
    go.setActive(true);
    f.step();
    return cams;
  }

  Fixture f;
  DriverMessagesScene messages;
};

TEST_F(SideMirrorControllerTest, EachButtonSwitchesItsViewCameraAndIcon) {
  SideMirrorController& m = mirrors();
  Cams cams = truck<VehicleManager>("Truck");
  EXPECT_EQ(SideMirrorController::instance.get(), &m);

  m.RightMirrorBtnPressed(*m.rightMirrorIcon);
  EXPECT_TRUE(m.isRightMirror);
  EXPECT_TRUE(m.rightMirror->activeSelf());
  EXPECT_TRUE(cams.right->activeSelf());
  EXPECT_EQ(m.rightMirrorIcon->color, kPress);
  EXPECT_FALSE(m.isLeftMirror);
  EXPECT_FALSE(cams.left->activeSelf());

  m.LeftMirrorBtnPressed(*m.leftMirrorIcon);
  EXPECT_TRUE(cams.left->activeSelf());
  EXPECT_TRUE(m.leftMirror->activeSelf());
  EXPECT_EQ(m.leftMirrorIcon->color, kPress);

  // The right mirror goes off while the left one is on, which shows that the two sides keep
  // separate state.
  m.RightMirrorBtnPressed(*m.rightMirrorIcon);
  EXPECT_FALSE(m.isRightMirror);
  EXPECT_FALSE(m.rightMirror->activeSelf());
  EXPECT_FALSE(cams.right->activeSelf());
  EXPECT_EQ(m.rightMirrorIcon->color, kWhite);
  EXPECT_TRUE(cams.left->activeSelf());
}

TEST_F(SideMirrorControllerTest, ButtonOperationsByNameUseTheirSidesIcon) {
  SideMirrorController& m = mirrors();
  Cams cams = truck<VehicleManager>("Truck");
  // As the mirror button's click action calls it.
  const OpInfo* press = f.engine().findOperation(m, "LeftMirrorBtnPressed");
  ASSERT_TRUE(press);
  // The empty value passes no icon, so the operation has to fall back on the icon of its own side.
  // The right icon staying grey shows that it did not pick the wrong one.
  press->call(m, Value{});
  EXPECT_TRUE(cams.left->activeSelf());
  EXPECT_EQ(m.leftMirrorIcon->color, kPress);
  EXPECT_EQ(m.rightMirrorIcon->color, kGrey);
}

struct MemoryCase {
  int megabytes;
  bool allowed;
};

class MirrorMemoryTest : public SideMirrorControllerTest, public ::testing::WithParamInterface<MemoryCase> {};

// Presses both buttons once. On a small device the flags, views, cameras and icons must stay as
// they were, and each press adds one message, hence two entries.
TEST_P(MirrorMemoryTest, SmallDevicesOnlyGetTheMessage) {
  f.engine().device().overrideSystemMemoryMB(GetParam().megabytes);
  SideMirrorController& m = mirrors();
  Cams cams = truck<VehicleManager>("Truck");
  m.RightMirrorBtnPressed(*m.rightMirrorIcon);
  m.LeftMirrorBtnPressed(*m.leftMirrorIcon);
  const bool allowed = GetParam().allowed;
  EXPECT_EQ(m._deviceMemory, GetParam().megabytes);
  EXPECT_EQ(m.isRightMirror, allowed);
  EXPECT_EQ(m.isLeftMirror, allowed);
  EXPECT_EQ(cams.right->activeSelf(), allowed);
  EXPECT_EQ(m.leftMirror->activeSelf(), allowed);
  EXPECT_EQ(m.rightMirrorIcon->color, allowed ? kPress : kGrey);
  // The trailing space belongs to the message and is part of the comparison.
  EXPECT_EQ(messages.bannerText->text, allowed ? "" : "Mirrors are not allowed in low device. ");
  EXPECT_EQ(messages.entryCount(), allowed ? 0 : 2);
}

// 3072 is refused and 3073 allowed, which pins the limit: a device needs more than 3072 MB, not
// just as much.
INSTANTIATE_TEST_SUITE_P(Memory, MirrorMemoryTest,
                         ::testing::Values(MemoryCase{1024, false}, MemoryCase{3072, false}, MemoryCase{3073, true},
                                           MemoryCase{8192, true}));

TEST_F(SideMirrorControllerTest, MirrorThatIsOnFollowsOntoTheNextTruck) {
  SideMirrorController& m = mirrors();
  Cams first = truck<VehicleManager>("Truck1");
  m.RightMirrorBtnPressed(*m.rightMirrorIcon);
  ASSERT_TRUE(first.right->activeSelf());

  // Enabling the new truck's manager asks the mirrors to re-apply themselves.
  Cams second = truck<VehicleManager>("Truck2");
  EXPECT_TRUE(second.right->activeSelf());
  EXPECT_TRUE(m.isRightMirror);
  EXPECT_TRUE(m.rightMirror->activeSelf());
  // White although the mirror stays on.
  EXPECT_EQ(m.rightMirrorIcon->color, kWhite);
  // The left mirror is off and left untouched.
  EXPECT_FALSE(second.left->activeSelf());
  EXPECT_EQ(m.leftMirrorIcon->color, kGrey);
  EXPECT_EQ(f.log.count(LogLevel::Error), 0);
}

TEST_F(SideMirrorControllerTest, CheckOnASmallDeviceDoesNothing) {
  f.engine().device().overrideSystemMemoryMB(3072);
  SideMirrorController& m = mirrors();
  // Set directly, because a button press would be refused at this memory size. Enabling the truck
  // and the explicit call below then both get a chance to apply it, and neither may.
  m.isRightMirror = true;  // as if carried over
  Cams cams = truck<VehicleManager>("Truck");
  m.CheckMirrorsStatus();
  EXPECT_FALSE(cams.right->activeSelf());
  EXPECT_FALSE(m.rightMirror->activeSelf());
  EXPECT_EQ(m.rightMirrorIcon->color, kGrey);
}

TEST_F(SideMirrorControllerTest, DrivingSchoolSwitchesItsOwnManagersCameras) {
  f.engine().save().set(keys::Mode, keys::kDrivingSchool);
  SideMirrorController& m = mirrors();
  // Both managers are present at once, so the saved mode alone has to pick the right one. The
  // career camera staying off proves that it did.
  Cams career = truck<VehicleManager>("CareerTruck");
  Cams school = truck<DS_VehicleManager>("SchoolTruck");
  m.LeftMirrorBtnPressed(*m.leftMirrorIcon);
  EXPECT_TRUE(school.left->activeSelf());
  EXPECT_FALSE(career.left->activeSelf());
  m.CheckMirrorsStatus();
  EXPECT_TRUE(school.left->activeSelf());
  EXPECT_FALSE(school.right->activeSelf());
  // The check keeps the left mirror on but turns its icon from the pressed colour to white.
  EXPECT_EQ(m.leftMirrorIcon->color, kWhite);
}

TEST_F(SideMirrorControllerTest, WithoutATruckTheViewStillSwitchesAndTheGapIsReported) {
  SideMirrorController& m = mirrors();
  m.RightMirrorBtnPressed(*m.rightMirrorIcon);
  // The view and icon belong to the controller, so they change even when there is no truck camera
  // to switch.
  EXPECT_TRUE(m.rightMirror->activeSelf());
  EXPECT_EQ(m.rightMirrorIcon->color, kPress);
  EXPECT_TRUE(f.log.contains(LogLevel::Error, "no VehicleManager"));
}

}  // namespace
}  // namespace lh::test
