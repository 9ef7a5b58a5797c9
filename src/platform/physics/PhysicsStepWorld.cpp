// The walks of a dynamics step over the movers alone (see the header).
#include "platform/physics/PhysicsStepWorld.h"

namespace lh::physics_detail {

void MoverIslands::updateActivationState(btCollisionWorld* world, btDispatcher* dispatcher) {
  int index = 0;
  for (int i = 0; i < movers_.size(); ++i) {
    btCollisionObject* o = movers_[i];
    if (!o->isStaticOrKinematicObject()) o->setIslandTag(index++);
    o->setCompanionId(-1);
    o->setHitFraction(btScalar(1));
  }
  initUnionFind(index);
  findUnions(dispatcher, world);
}

void MoverIslands::storeIslandActivationState(btCollisionWorld*) {
  int index = 0;
  for (int i = 0; i < movers_.size(); ++i) {
    btCollisionObject* o = movers_[i];
    if (!o->isStaticOrKinematicObject()) {
      o->setIslandTag(getUnionFind().find(index));
      // The element remembers where its object sits in the world's array.
      getUnionFind().getElement(index).m_sz = o->getWorldArrayIndex();
      o->setCompanionId(-1);
      ++index;
    } else {
      o->setIslandTag(-1);
      o->setCompanionId(-2);
    }
  }
}

StepWorld::StepWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                     btCollisionConfiguration* config)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, config) {
  bulletIslands_ = m_islandManager;
  m_islandManager = &islands_;
}

StepWorld::~StepWorld() { m_islandManager = bulletIslands_; }

void StepWorld::addCollisionObject(btCollisionObject* object, int group, int mask) {
  btDiscreteDynamicsWorld::addCollisionObject(object, group, mask);
  if (btRigidBody::upcast(object)) {
    bodies_.push_back(object);
  } else {
    // What a step of Bullet's own would leave on a static object.
    object->setIslandTag(-1);
    object->setCompanionId(-2);
    object->setHitFraction(btScalar(1));
  }
}

void StepWorld::removeRigidBody(btRigidBody* body) {
  bodies_.remove(body);
  btDiscreteDynamicsWorld::removeRigidBody(body);
}

void StepWorld::gatherMovers() {
  movers_ = bodies_;
  // Bullet's walks follow the object array, and so do these (the solver's
  // order depends on it).
  for (int i = 1; i < movers_.size(); ++i) {
    btCollisionObject* o = movers_[i];
    int j = i;
    for (; j > 0 && movers_[j - 1]->getWorldArrayIndex() > o->getWorldArrayIndex(); --j) movers_[j] = movers_[j - 1];
    movers_[j] = o;
  }
}

int StepWorld::stepSimulation(btScalar dt, int maxSubSteps, btScalar fixedDt) {
  gatherMovers();  // nothing joins or leaves the world during a step
  return btDiscreteDynamicsWorld::stepSimulation(dt, maxSubSteps, fixedDt);
}

void StepWorld::saveKinematicState(btScalar dt) {
  for (int i = 0; i < movers_.size(); ++i) {
    btRigidBody* body = btRigidBody::upcast(movers_[i]);
    if (body && body->getActivationState() != ISLAND_SLEEPING && body->isKinematicObject())
      body->saveKinematicState(dt);
  }
}

void StepWorld::updateAabbs() {
  if (getForceUpdateAllAabbs()) return btCollisionWorld::updateAabbs();
  // Static objects sleep for good and are boxed again only when moved by code.
  for (int i = 0; i < movers_.size(); ++i)
    if (movers_[i]->isActive()) updateSingleAabb(movers_[i]);
}

}  // namespace lh::physics_detail
