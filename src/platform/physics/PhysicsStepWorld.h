#pragma once
// Bullet's dynamics world with its per-step walks cut down to the objects that
// can move. Bullet walks every collision object of the world each step (to
// save kinematic poses, to update boxes, twice for the simulation islands),
// and nearly all of ours are static ground, props and triggers that never
// move and never join an island. Here those walks visit the rigid bodies
// alone (dynamic and kinematic: Bullet files kinematic ones with the static
// objects), in the order of the world's object array, so each step does
// exactly what Bullet's own would.
#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

namespace lh::physics_detail {

// Union-find over the movers only. A static object keeps the island tag -1
// and companion id -2 Bullet gives it at each step; nothing else writes them.
class MoverIslands final : public btSimulationIslandManager {
 public:
  explicit MoverIslands(const btAlignedObjectArray<btCollisionObject*>& movers) : movers_(movers) {}
  void updateActivationState(btCollisionWorld* world, btDispatcher* dispatcher) override;
  void storeIslandActivationState(btCollisionWorld* world) override;

 private:
  const btAlignedObjectArray<btCollisionObject*>& movers_;
};

class StepWorld final : public btDiscreteDynamicsWorld {
 public:
  StepWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
            btCollisionConfiguration* config);
  ~StepWorld() override;

  int stepSimulation(btScalar dt, int maxSubSteps, btScalar fixedDt) override;
  void addCollisionObject(btCollisionObject* object, int group, int mask) override;
  void removeRigidBody(btRigidBody* body) override;
  void updateAabbs() override;

  // The rigid bodies in the order of the object array, as of this step.
  const btAlignedObjectArray<btCollisionObject*>& movers() const { return movers_; }

 protected:
  void saveKinematicState(btScalar dt) override;

 private:
  void gatherMovers();

  btAlignedObjectArray<btCollisionObject*> bodies_;  // in the world, in no order
  btAlignedObjectArray<btCollisionObject*> movers_;
  MoverIslands islands_{movers_};
  btSimulationIslandManager* bulletIslands_ = nullptr;  // Bullet's own, handed back for it to free
};

}  // namespace lh::physics_detail
