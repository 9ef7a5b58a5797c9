/*
 * Places a board and one or two cameras in a scene, steps the engine and reads which way the board
 * faces. The expected directions lie along an axis, so a single component of the forward vector is
 * enough to tell. The tests cover the tilt, the choice between a tagged and an untagged camera,
 * and a scene with no camera.
 */
#include <gtest/gtest.h>

#include "environment/EnvironmentTypes.h"
#include "environment/LookAtCamera.h"
#include "platform/camera/Camera.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

TEST(LookAtCameraTest, FacesTheCameraWhileStayingUpright) {
  Fixture f;
  registerEnvironmentTypes(f.engine().types());
  GameObject& cam = f.object("Main Camera");
  cam.setTag("MainCamera");
  // The camera is 10 away along x but 48 higher than the board. A plain look-at would point almost
  // straight up; forward.x near 1 shows that the height difference is dropped.
  cam.transform().setPosition(Vec3(10.0f, 50.0f, 0.0f));
  GameObject& board = f.object("Board");
  board.transform().setPosition(Vec3(0.0f, 2.0f, 0.0f));
  board.addComponent<LookAtCamera>();
  f.step();
  EXPECT_NEAR(board.transform().forward().x, 1.0f, 1e-4f);
  EXPECT_NEAR(board.transform().forward().y, 0.0f, 1e-4f);
  EXPECT_NEAR(board.transform().up().y, 1.0f, 1e-4f);

  // Now below the board and behind it, so the flat direction is -z.
  cam.transform().setPosition(Vec3(0.0f, -3.0f, -5.0f));
  f.step();
  EXPECT_NEAR(board.transform().forward().z, -1.0f, 1e-4f) << "follows the camera every frame";
}

TEST(LookAtCameraTest, FollowsTheCameraThatTakesOver) {
  Fixture f;
  registerEnvironmentTypes(f.engine().types());
  // Untagged: the first camera of the scene stands in for the main one.
  GameObject& first = f.object("Chase Camera");
  first.addComponent<Camera>();
  first.transform().setPosition(Vec3(10.0f, 0.0f, 0.0f));
  GameObject& board = f.object("Board");
  board.addComponent<LookAtCamera>();
  f.step();
  EXPECT_NEAR(board.transform().forward().x, 1.0f, 1e-4f);

  GameObject& tagged = f.object("Main Camera");
  // This object has no Camera component; the tag alone makes it the main one.
  tagged.setTag("MainCamera");
  tagged.transform().setPosition(Vec3(0.0f, 0.0f, -10.0f));
  f.step();
  EXPECT_NEAR(board.transform().forward().z, -1.0f, 1e-4f) << "a tagged camera wins once it exists";

  f.engine().destroy(tagged);
  f.step(2);
  EXPECT_NEAR(board.transform().forward().x, 1.0f, 1e-4f) << "back to the first camera once the tagged one is gone";

  // Moving the fallback camera shows that it is still followed, not just remembered from the
  // switch.
  first.transform().setPosition(Vec3(-10.0f, 0.0f, 0.0f));
  f.step();
  EXPECT_NEAR(board.transform().forward().x, -1.0f, 1e-4f);
}

TEST(LookAtCameraTest, NoCameraLeavesItAlone) {
  Fixture f;
  registerEnvironmentTypes(f.engine().types());
  GameObject& board = f.object("Board");
  board.addComponent<LookAtCamera>();
  f.step(3);
  // +z is the direction of an unrotated object, so the board has not turned.
  EXPECT_NEAR(board.transform().forward().z, 1.0f, 1e-6f);
}

}  // namespace
}  // namespace lh::test
