/*
 * Runs a simulated truck on a flat box and checks its motion against ranges of speed, time and
 * position. The fixture sets up the physics and vehicle types, the ground and the touch controls;
 * truck() then builds the vehicle and lets it settle before a test uses it. Tests drive it through
 * the buttons or by setting the controller's inputs directly, and start the engine first where it
 * should move. Time passes through f.step(), counted as 0.02 s each at normal time scale. The last
 * test checks the chase camera, whose orbit is switched by a saved value.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/vehicle/ChaseCamera.h"
#include "platform/vehicle/VehicleBuilder.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleRegistry.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

// Holds the engine, the controls and, when a test asks for one, the trailer. The parameterised
// suites below derive from it to reuse the same setup.
class VehicleTest : public ::testing::Test {
 protected:
  VehicleTest() : f(Time::kFixedDeltaTime) {
    installVehicle(f.engine());
    registerPhysicsTypes(f.engine().types());
    registerVehicleControllerTypes(f.engine().types());
    GameObject& g = f.object("Ground");
    // The box is 1 high and centred at -0.5, so its top face, the road, lies at y = 0.
    g.transform().setPosition(Vec3(0, -0.5f, 0));
    g.addComponent<BoxCollider>().setSize(Vec3(4000, 1, 4000));
    GameObject& ui = f.object("Controls");
    input = &ui.addComponent<MobileInput>();
    // Each entry pairs an object name with the address of a handle in MobileInput. The loop
    // creates the button and stores it through that address, so presses reach the input component.
    for (auto [name, slot] : {std::pair{"Accelerator", &input->accelerator}, {"Brake", &input->brake},
                              {"Left", &input->left}, {"Right", &input->right}}) {
      *slot = Handle<TouchButton>(f.object(name, &ui).addComponent<TouchButton>());
    }
  }

  // Returns a truck at rest, ready to drive. The trailer member stays null unless withTrailer is
  // true.
  VehicleController& truck(bool withTrailer = false) {
    GameObject& t = buildTruck(f.engine(), "Truck", Pose{Vec3(0, 1.1f, 0), kIdentity});
    if (withTrailer) trailer = &buildTrailer(f.engine(), t);
    auto* vc = t.getComponent<VehicleController>();
    // A gtest fatal assertion returns without a value, which a function returning a reference
    // cannot do, so failure is raised as an exception.
    if (!vc) throw std::runtime_error("no controller");
    f.step(50);  // settle on the suspension
    return *vc;
  }
  TouchButton& button(const Handle<TouchButton>& h) { return *h; }
  // Seconds of holding the accelerator until the truck reaches kmh (or -1).
  double timeTo(VehicleController& v, float kmh, double limit) {
    // Checks the speed before stepping, so a truck already fast enough gives 0. A limit of 40 s
    // allows about 2000 steps.
    for (int i = 0; i < static_cast<int>(limit / 0.02); ++i) {
      if (v.speedKmh() >= kmh) return i * 0.02;
      f.step();
    }
    return -1;
  }

  Fixture f;
  MobileInput* input = nullptr;
  GameObject* trailer = nullptr;
};

TEST_F(VehicleTest, SettlesOnItsWheelsAndBecomesTheActiveVehicle) {
  VehicleController& v = truck();
  EXPECT_EQ(f.engine().module<VehicleRegistry>()->activeVehicle(), &v);
  EXPECT_LT(v.speedKmh(), 0.5f);
  for (WheelCollider* w : v.wheels()) EXPECT_TRUE(w->isGrounded()) << w->gameObject().name();
  EXPECT_EQ(v.wheels().size(), 6u);
  const float y = v.transform().position().y;
  // The truck was placed at 1.1. The range catches one that has sunk into the ground or been
  // thrown upwards.
  EXPECT_GT(y, 0.7f);
  EXPECT_LT(y, 1.2f);
}

TEST_F(VehicleTest, AcceleratesLikeALoadedTruckAndBrakesFromSixty) {
  VehicleController& v = truck(true);
  v.StartEngine();
  button(input->accelerator).Press();
  const double t60 = timeTo(v, 60.0f, 40.0);
  // This lower bound also catches a truck that does not reach 60 within the limit, because timeTo
  // then returns -1.
  EXPECT_GT(t60, 8.0) << "a loaded truck is no sports car";
  EXPECT_LT(t60, 16.0);
  button(input->accelerator).Release();
  button(input->brake).Press();
  int steps = 0;
  // The cap of 1000 steps, 20 s, turns a truck that will not stop into a failed check below
  // instead of an endless loop.
  while (v.forwardSpeedKmh() > 0.5f && steps < 1000) {
    f.step();
    ++steps;
  }
  // 60 km/h is about 16.7 m/s, so 2.5 to 5.5 s means an average braking of roughly 6.7 down to 3
  // m/s².
  EXPECT_GT(steps * 0.02, 2.5);
  EXPECT_LT(steps * 0.02, 5.5) << "braking from 60 takes about four seconds";
  EXPECT_GT(v.currentGear, -2);
}

TEST_F(VehicleTest, RespectsItsMaximumSpeedAndShiftsUp) {
  VehicleController& v = truck();
  v.maxSpeed = 40.0f;
  v.StartEngine();
  button(input->accelerator).Press();
  float peak = 0.0f;
  int topGear = 0;
  // 50 s of driving. The speed is sampled after every step, so a short overshoot counts too, not
  // just the final speed.
  for (int i = 0; i < 2500; ++i) {
    f.step();
    peak = std::max(peak, v.speedKmh());
    topGear = std::max(topGear, v.currentGear);
  }
  EXPECT_LE(peak, 41.0f);
  EXPECT_GT(v.speedKmh(), 37.0f);
  EXPECT_EQ(topGear, v.gearCount);
  v.maxSpeed = 20.0f;  // cruise control lowers the limit while fast
  // The accelerator is still held, so the controller itself has to bring the speed down, within 10
  // s.
  f.step(500);
  EXPECT_LE(v.speedKmh(), 21.0f);
}

TEST_F(VehicleTest, TopSpeedSettingIsReachedOnTheFlat) {
  VehicleController& v = truck();
  v.StartEngine();
  // Sets the controller's input directly, without a button. The 3500 steps below are 70 s of full
  // throttle.
  v.throttleInput = 1.0f;
  f.step(3500);
  EXPECT_GT(v.speedKmh(), 90.0f);
  EXPECT_LE(v.speedKmh(), 101.0f);
}

// One combination of engine and control, with a text that names it if the check fails.
struct IdleCase {
  const char* what;
  bool engine;
  bool control;
};

class VehicleIdleTest : public VehicleTest, public ::testing::WithParamInterface<IdleCase> {};

TEST_P(VehicleIdleTest, DoesNotDriveWithoutEngineOrControl) {
  VehicleController& v = truck();
  if (GetParam().engine) v.StartEngine();
  v.canControl = GetParam().control;
  button(input->accelerator).Press();
  // Throttle is given both by the button and directly, so the test fails if either way gets past
  // the engine or control check.
  v.throttleInput = 1.0f;
  f.step(250);
  EXPECT_LT(v.speedKmh(), 0.5f) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Cases, VehicleIdleTest,
                         ::testing::Values(IdleCase{"engine off", false, true}, IdleCase{"control off", true, false},
                                           IdleCase{"both off", false, false}));

TEST_F(VehicleTest, FreezeStopsItDeadAndReleaseGivesPhysicsBack) {
  VehicleController& v = truck();
  v.StartEngine();
  v.throttleInput = 1.0f;
  f.step(300);
  // Makes sure the truck really is moving; otherwise the zero speed after freeze would prove
  // nothing.
  ASSERT_GT(v.speedKmh(), 20.0f);
  v.freeze();
  Rigidbody& rb = *v.body();
  EXPECT_TRUE(rb.isKinematic());
  // Read before any further step, so freeze itself has to clear the speed.
  EXPECT_EQ(v.speedKmh(), 0.0f);
  const Vec3 at = v.transform().position();
  f.step(100);
  EXPECT_LT(glm::length(v.transform().position() - at), 1e-4f);
  v.release();
  EXPECT_FALSE(rb.isKinematic());
  // The throttle was left at 1 throughout, so the truck drives off again without new input.
  f.step(200);
  EXPECT_GT(v.speedKmh(), 10.0f) << "drives on once released";
}

TEST_F(VehicleTest, BrakeAtAStandstillReversesWithinItsLimit) {
  VehicleController& v = truck();
  v.StartEngine();
  button(input->brake).Press();
  f.step(600);
  EXPECT_LT(v.forwardSpeedKmh(), -10.0f);
  // Reverse speed is negative, so the limit is a lower bound, with 1 km/h of tolerance.
  EXPECT_GE(v.forwardSpeedKmh(), -v.maxReverseSpeed - 1.0f);
  EXPECT_EQ(v.currentGear, -1);
  button(input->brake).Release();
  button(input->accelerator).Press();
  // These 8 s have to cover both stopping from reverse and gaining speed forwards.
  f.step(400);
  EXPECT_GT(v.forwardSpeedKmh(), 5.0f) << "the accelerator brakes out of reverse, then drives";
}

struct SteerCase {
  InputType type;
  const char* what;
};

class VehicleSteerTest : public VehicleTest, public ::testing::WithParamInterface<SteerCase> {};

TEST_P(VehicleSteerTest, EveryInputTypeSteersRight) {
  VehicleController& v = truck();
  // Comes before the visibility checks, because choosing the type is what shows or hides the left
  // and right buttons.
  f.engine().module<VehicleRegistry>()->setInputType(GetParam().type);
  // The left and right buttons show only while they steer, so the wheel never sits on them.
  for (TouchButton* b : {input->left.get(), input->right.get()})
    EXPECT_EQ(b->gameObject().activeSelf(), GetParam().type == InputType::TouchButtons) << GetParam().what;
  v.StartEngine();
  button(input->accelerator).Press();
  // Each type is fed through its own channel at full right, so a type that listened to the wrong
  // one would go straight on.
  switch (GetParam().type) {
    case InputType::TouchButtons: button(input->right).Press(); break;
    case InputType::SteeringWheel: input->SetSteeringWheel(1.0f); break;
    case InputType::Tilt: input->SetTilt(1.0f); break;
  }
  f.step(25);
  // Checked after 0.5 s, while the truck is still slow. The 2 degrees leave room for a lock that
  // is not quite complete.
  EXPECT_NEAR(v.wheels()[0]->steerAngle, 35.0f, 2.0f) << "full lock at low speed";
  f.step(75);
  // The truck starts out facing +z, so turning right shows up as growing x in both position and
  // heading.
  EXPECT_GT(v.transform().position().x, 0.5f) << GetParam().what;
  EXPECT_GT(v.transform().forward().x, 0.2f);
}

INSTANTIATE_TEST_SUITE_P(Inputs, VehicleSteerTest,
                         ::testing::Values(SteerCase{InputType::TouchButtons, "buttons"},
                                           SteerCase{InputType::SteeringWheel, "wheel"},
                                           SteerCase{InputType::Tilt, "tilt"}));

TEST_F(VehicleTest, AnOutsideSteerAngleIsKeptWhileTheDriverDoesNotSteer) {
  VehicleController& v = truck();
  v.StartEngine();
  WheelCollider* fl = v.wheels()[0];
  // Written straight to the wheel. With no steering input, five steps of the controller must not
  // reset it to zero.
  fl->steerAngle = 12.0f;
  f.step(5);
  EXPECT_FLOAT_EQ(fl->steerAngle, 12.0f);
}

TEST_F(VehicleTest, TrailerFollowsThroughATurn) {
  VehicleController& v = truck(true);
  ASSERT_TRUE(trailer);
  HitchJoint* hitch = trailer->getComponent<HitchJoint>();
  ASSERT_TRUE(hitch);
  EXPECT_TRUE(hitch->isConnected());
  v.StartEngine();
  v.maxSpeed = 25.0f;
  v.throttleInput = 1.0f;
  f.step(400);
  v.steerInput = -0.6f;  // a left turn, through a quarter circle
  // A forward x of -0.95 is about 72 degrees left of the start. The loop can also end at its 1500
  // step cap, so the line after it checks the heading again.
  for (int i = 0; i < 1500 && v.transform().forward().x > -0.95f; ++i) f.step();
  EXPECT_LE(v.transform().forward().x, -0.95f);
  v.steerInput = 0.0f;
  // 12 s straight ahead give the trailer time to swing back into line. The truck's heading may
  // drift meanwhile, hence the looser bound on tf.x.
  f.step(600);
  const Vec3 tf = v.transform().forward();
  const Vec3 rf = trailer->transform().forward();
  EXPECT_LT(tf.x, -0.3f) << "the truck turned left";
  // The dot product of two unit vectors is the cosine of the angle between them, so this allows up
  // to 15 degrees.
  EXPECT_GT(glm::dot(tf, rf), std::cos(glm::radians(15.0f))) << "the trailer lines up behind again";
  EXPECT_GT(trailer->transform().up().y, 0.97f) << "upright";
  // Takes the coupling point of each vehicle from its default spec into world space. This fits
  // because truck() builds both without a spec of its own.
  const Vec3 pinOnTruck = v.transform().transformPoint(TruckSpec{}.hitch);
  const Vec3 pinOnTrailer = trailer->transform().transformPoint(TrailerSpec{}.kingPin);
  EXPECT_LT(glm::length(pinOnTruck - pinOnTrailer), 0.1f) << "still hitched";
  EXPECT_GT(v.speedKmh(), 15.0f);
}

TEST_F(VehicleTest, ATruckWithTrailerTemplateInstantiatesHitchedAndDrives) {
  GameObject& tpl = f.engine().defineTemplate("TruckTrailer");
  // The last argument puts the truck under the template instead of in the scene. The trailer gets
  // the same parent, so one instantiate copies both.
  GameObject& t = buildTruck(f.engine(), "Truck", Pose{Vec3(0, 1.1f, 0), kIdentity}, {}, &tpl);
  buildTrailer(f.engine(), t, {}, {}, &tpl);
  GameObject* copy = f.engine().instantiate("TruckTrailer", Pose{Vec3(50, 0, 0), kIdentity});
  ASSERT_TRUE(copy);
  GameObject* truckCopy = copy->find("Truck");
  GameObject* trailerCopy = copy->find("TruckTrailer");
  ASSERT_TRUE(truckCopy && trailerCopy);
  HitchJoint* hitch = trailerCopy->getComponent<HitchJoint>();
  ASSERT_TRUE(hitch);
  // The joint was made for the template's truck. If the copy kept that reference, the trailer
  // would be hitched to a body outside the world.
  EXPECT_EQ(hitch->connectedBody.get(), truckCopy->getComponent<Rigidbody>()) << "the copy hitches to the copied truck";
  VehicleController* v = truckCopy->getComponent<VehicleController>();
  ASSERT_TRUE(v);
  f.step(50);
  EXPECT_TRUE(hitch->isConnected());
  v->StartEngine();
  v->throttleInput = 1.0f;
  f.step(300);
  EXPECT_GT(v->speedKmh(), 20.0f);
  EXPECT_LT(glm::length(truckCopy->transform().transformPoint(TruckSpec{}.hitch) -
                        trailerCopy->transform().transformPoint(TrailerSpec{}.kingPin)),
            0.1f);
  // One body for the copied truck and one for the copied trailer.
  EXPECT_EQ(f.engine().module<PhysicsWorld>()->bodyCount(), 2) << "the template itself is not in the world";
}

TEST_F(VehicleTest, AWheelWithoutAnAxleIsReported) {
  GameObject& t = buildTruck(f.engine(), "Truck", Pose{Vec3(0, 1.1f, 0), kIdentity});
  GameObject* wheel = t.find("WheelFL");
  ASSERT_TRUE(wheel);
  WheelCollider* w = wheel->getComponent<WheelCollider>();
  ASSERT_TRUE(w);
  // Changed after building but before the first step, so the controller meets the bad axle when it
  // first runs.
  w->axle = -1;
  f.step(2);
  EXPECT_TRUE(f.log.contains(LogLevel::Error, "wheel 'Truck/WheelFL' has no axle"));
}

TEST_F(VehicleTest, ChaseCameraOrbitsOnlyWhileRotateCamIsOne) {
  VehicleController& v = truck();
  // Set to 1 before the camera exists, so the 0 read below can only come from the camera storing
  // its own default.
  f.engine().save().setInt("RotateCam", 1);
  GameObject& camObj = f.object("Camera");
  auto& cam = camObj.addComponent<ChaseCamera>();
  EXPECT_EQ(f.engine().save().getInt("RotateCam"), 0) << "stored when created";
  cam.orbitSpeed = 50.0f;
  f.step(10);
  EXPECT_FLOAT_EQ(cam.orbitX, 0.0f);
  const Vec3 behind = camObj.transform().position() - v.transform().position();
  EXPECT_LT(behind.z, -10.0f) << "third person, behind the truck";
  f.engine().save().setInt("RotateCam", 1);
  f.step(10);
  // Ten steps of 0.02 s at speed 50 with the factor 0.24 give 2.4.
  EXPECT_NEAR(cam.orbitX, 10 * 0.02f * 50.0f * 0.24f, 1e-4f);
  f.engine().time().setTimeScale(0.5f);
  f.step(4);
  // At half time scale a step counts 0.01 s. Four of them add 0.48 to the 2.4, giving 2.88, which
  // the formula writes as 3.36 - 0.48.
  EXPECT_NEAR(cam.orbitX, 14 * 0.02f * 50.0f * 0.24f - 4 * 0.01f * 50.0f * 0.24f, 1e-4f)
      << "game time: half speed, half the orbit";
  f.engine().save().setInt("RotateCam", 0);
  const float held = cam.orbitX;
  f.step(5);
  // Switching the value back to 0 stops the orbit where it is; the angle is kept, not reset.
  EXPECT_FLOAT_EQ(cam.orbitX, held);
}

}  // namespace
}  // namespace lh::test
