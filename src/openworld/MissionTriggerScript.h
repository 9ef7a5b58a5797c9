#pragma once
// A volume on the open-world map that offers one kind of mission when the
// player's truck drives in.
#include <string>

#include "platform/Behaviour.h"
#include "platform/Object.h"
#include "platform/TypeRegistry.h"

namespace lh {

class MissionTriggerScript : public Behaviour {
  LH_COMPONENT(MissionTriggerScript)

 public:
  // The game runs at half speed while the start-mission dialog is open.
  static constexpr float kDialogGameSpeed = 0.5f;

  // --- settings
  std::string playerTag;
  Handle<Transform> playerResetPoint;
  std::string title;
  std::string context;
  std::string icon;
  bool isTreasureHuntMission = false;
  bool isLogMission = false;
  bool isContainerMission = false;
  bool isContainerLifterMission = false;
  bool isWoodenBoxMission = false;
  bool isCarTransportationMission = false;

  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;

  void ManageMissionUI();

  static void reflect(TypeBuilder<MissionTriggerScript>& t);

 private:
  std::string who() const;
};

}  // namespace lh
