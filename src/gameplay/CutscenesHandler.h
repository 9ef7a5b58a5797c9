#pragma once
// Picks the level's starting and ending cut-scenes from per-level lists, by the
// saved mode and level. One per gameplay scene.
#include <vector>

#include "gameplay/MultiArray.h"
#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/TypeRegistry.h"

namespace lh {

class CutscenesHandler : public Behaviour {
  LH_COMPONENT(CutscenesHandler)

 public:
  // Published when it starts.
  static inline Handle<CutscenesHandler> instance;

  // --- settings: one entry per level, index level - 1
  std::vector<Handle<MultiArray>> careerCutscenes;
  std::vector<Handle<MultiArray>> oilTankerCutscenes;
  Handle<GameObject> openWorldCutscenes;

  // --- state: empty until chosen; modes without cut-scenes leave them empty
  Handle<GameObject> currentStarting;
  Handle<GameObject> currentEnding;
  int careerLevel = 0;
  int oilTankerLevel = 0;

  void start() override;

  void GetStartingCutScene();
  void GetEndingCutScene();

  static void reflect(TypeBuilder<CutscenesHandler>& t);
};

}  // namespace lh
