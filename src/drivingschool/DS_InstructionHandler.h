#pragma once
// Fills the lesson's instruction and alert panels with the current lesson's
// icon, title and alert text; the instruction text itself is typed out by the
// typewriter on its label.
#include <vector>

#include "drivingschool/InstructionsData.h"
#include "platform/Behaviour.h"
#include "platform/Routine.h"
#include "platform/TypeRegistry.h"
#include "platform/ui/Ui.h"

namespace lh {

class DS_InstructionHandler : public Behaviour {
  LH_COMPONENT(DS_InstructionHandler)

 public:
  static inline Handle<DS_InstructionHandler> Instance;

  static constexpr float kFillDelay = 0.1f;

  // --- settings
  Handle<Text> instruction_ContextTitle;
  Handle<Image> instruction_Icon;
  Handle<Text> instruction_Context;
  Handle<Text> alert_ContextTitle;
  Handle<Text> alert_Context;
  Handle<Image> alert_Icon;
  std::vector<Handle<InstructionsData>> instructionsData;

  // --- state: the lesson's index, from 0
  int DSLevel = 0;

  void awake() override { Instance = this; }
  void start() override;
  void onEnable() override { startRoutine(HandleInstructions(kFillDelay)); }

  Routine HandleInstructions(float delay);
  // The lesson's record; nullptr (logged) when the list has none for it.
  const InstructionsData* record(int index) const;

  static void reflect(TypeBuilder<DS_InstructionHandler>& t);
};

}  // namespace lh
