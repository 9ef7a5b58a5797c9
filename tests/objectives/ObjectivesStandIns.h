/*
 * Small components that take the place of larger behaviours and let a test see how they were used.
 * Calls arrive through the operations and fields that reflect() registers by name, and end up in
 * public lists or counters that a test reads directly. Inside lh::test the plain class names mean
 * these classes, hiding any of the same name in lh.
 */
#pragma once
// Stand-ins for the behaviours of later packages that the objectives reach by
// the names their operations are registered under; each records its calls.
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Transform.h"
#include "platform/TypeRegistry.h"

namespace lh::test {

class LifterController : public Behaviour {
  LH_COMPONENT(LifterController)

 public:
  std::vector<std::string> calls;
  // Records the argument rather than the method's name, so a test can tell which button was asked
  // for.
  void ButtonActive(std::string name) { calls.push_back(name); }
  static void reflect(TypeBuilder<LifterController>& t) { t.op("ButtonActive", &LifterController::ButtonActive); }
};

class OpenWorldController : public Behaviour {
  LH_COMPONENT(OpenWorldController)

 public:
  // One list for all three operations, so the order between them can be checked as well.
  std::vector<std::string> calls;
  void IncrementMissionCount() { calls.emplace_back("IncrementMissionCount"); }
  void CheckTreasureCount() { calls.emplace_back("CheckTreasureCount"); }
  void MissionCompleteFunction() { calls.emplace_back("MissionCompleteFunction"); }
  static void reflect(TypeBuilder<OpenWorldController>& t) {
    t.op("IncrementMissionCount", &OpenWorldController::IncrementMissionCount)
        .op("CheckTreasureCount", &OpenWorldController::CheckTreasureCount)
        .op("MissionCompleteFunction", &OpenWorldController::MissionCompleteFunction);
  }
};

class MissionController : public Behaviour {
  LH_COMPONENT(MissionController)

 public:
  Handle<Transform> _dropPosContainer;
  static void reflect(TypeBuilder<MissionController>& t) {
    t.field("_dropPosContainer", &MissionController::_dropPosContainer);
  }
};

class CruiseController : public Behaviour {
  LH_COMPONENT(CruiseController)

 public:
  bool isCruiseControl = false;
  int pressed = 0;
  void CruiseButtonPressed() {
    // Counting beside the toggle matters: two presses leave isCruiseControl as it was, and only
    // pressed, now 2, shows them.
    ++pressed;
    isCruiseControl = !isCruiseControl;
  }
  static void reflect(TypeBuilder<CruiseController>& t) {
    t.field("isCruiseControl", &CruiseController::isCruiseControl)
        .op("CruiseButtonPressed", &CruiseController::CruiseButtonPressed);
  }
};

class SideMirrorController : public Behaviour {
  LH_COMPONENT(SideMirrorController)

 public:
  int refreshed = 0;
  void CheckMirrorsStatus() { ++refreshed; }
  static void reflect(TypeBuilder<SideMirrorController>& t) {
    t.op("CheckMirrorsStatus", &SideMirrorController::CheckMirrorsStatus);
  }
};

}  // namespace lh::test
