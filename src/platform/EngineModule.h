#pragma once
// A facility that plugs into the frame (physics, tweens, the camera blender,
// audio, the UI model). The engine calls its hooks at fixed points of the
// frame, in the order the modules were added.
namespace lh {

class GameObject;

class EngineModule {
 public:
  virtual ~EngineModule() = default;
  // After the fixed-step callbacks of one step (the physics step goes here).
  virtual void fixedStep(float /*dt*/) {}
  // After all updates.
  virtual void afterUpdate() {}
  // After all late updates.
  virtual void afterLateUpdate() {}
  // At the end of the frame, after pending destroys.
  virtual void endFrame() {}
  // An object moved under another parent (or to a scene's root).
  virtual void parentChanged(GameObject& /*object*/) {}
  // An object was put on another layer.
  virtual void layerChanged(GameObject& /*object*/) {}
  // An object is about to be destroyed (its components still exist).
  virtual void objectDestroyed(GameObject& /*object*/) {}
};

}  // namespace lh
