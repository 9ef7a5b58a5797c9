#pragma once
// The animation package: the controllers content defines, and the module that
// samples every live animator once a frame, after the updates.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/EngineModule.h"
#include "platform/Object.h"
#include "platform/anim/AnimatorController.h"

namespace lh {

class Animator;
class Engine;
class TypeRegistry;

class AnimationSystem final : public EngineModule {
 public:
  explicit AnimationSystem(Engine& engine) : engine_(engine) {}

  // Controllers by name; a later definition replaces an earlier one.
  void define(AnimatorController controller);
  // A controller read the first time an animator asks for it: most levels
  // use a handful of the game's controllers. read returns nothing (having
  // logged why) when the controller cannot be had.
  using ControllerSource = std::function<std::optional<AnimatorController>()>;
  void declare(std::string name, ControllerSource read);
  // Reads one controller from content text; logs the mistake and returns false.
  bool defineFromJson(std::string_view jsonText, std::string_view source);
  std::shared_ptr<const AnimatorController> find(std::string_view name) const;

  void afterUpdate() override;

  // Called by animators as they are enabled and disabled.
  void add(Animator& a);
  void remove(Animator& a);
  std::size_t liveCount() const;

 private:
  Engine& engine_;
  mutable std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers_;
  mutable std::map<std::string, ControllerSource, std::less<>> declared_;  // not read yet
  std::vector<Handle<Animator>> live_;
  std::vector<Handle<Animator>> snapshot_;  // afterUpdate's copy, kept to spare an allocation a frame
};

void registerAnimationTypes(TypeRegistry& registry);
void installAnimation(Engine& engine);

}  // namespace lh
