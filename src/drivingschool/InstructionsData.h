#pragma once
// One lesson's texts for the instruction and alert panels. A small component
// so the handler's list of lessons is authored and copied like any reference list.
#include <string>

#include "platform/Component.h"
#include "platform/TypeRegistry.h"

namespace lh {

class InstructionsData : public Component {
  LH_COMPONENT(InstructionsData)

 public:
  std::string icon;
  std::string contextTitle;
  std::string instruction_Context;
  std::string alert_Context;

  static void reflect(TypeBuilder<InstructionsData>& t) {
    t.field(LH_FIELD(InstructionsData, icon))
        .field(LH_FIELD(InstructionsData, contextTitle))
        .field(LH_FIELD(InstructionsData, instruction_Context))
        .field(LH_FIELD(InstructionsData, alert_Context));
  }
};

}  // namespace lh
