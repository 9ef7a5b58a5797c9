#pragma once
// Shows the chosen truck and trailer among the prepared models of a gameplay scene.
#include <vector>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/TypeRegistry.h"
#include "platform/ui/Ui.h"

namespace lh {

class VehicleSequence : public Behaviour {
  LH_COMPONENT(VehicleSequence)

 public:
  // The last one created.
  static inline Handle<VehicleSequence> instance;

  // --- settings: each set flag shows only the chosen entry of its list
  bool dummyTrucks = false;
  std::vector<Handle<GameObject>> truck;
  bool dummyTrailers = false;
  std::vector<Handle<GameObject>> Trailer;
  // Cargo trailers follow the chosen truck, not the chosen trailer.
  bool dummyCargoTrailers = false;
  std::vector<Handle<GameObject>> cargoTrailer;
  bool dummyTrailerBody = false;
  std::vector<Handle<GameObject>> trailerBody;
  bool dummyTrailerBodyMesh = false;
  std::vector<Handle<GameObject>> trailerBodyMesh;
  bool dummyTrailerBodyCanvasImage = false;
  std::vector<Handle<Image>> trailerBodyCanvasImage;

  // --- state
  int _selectedTruck = 0;
  int _selectedTrailer = 0;

  void awake() override;
  void onEnable() override;

  static void reflect(TypeBuilder<VehicleSequence>& t);

 private:
  void showOnly(const std::vector<Handle<GameObject>>& list, int chosen, const char* what) const;
};

}  // namespace lh
