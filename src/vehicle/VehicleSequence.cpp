/*
 * Reads the saved truck and trailer indices in awake(), then on each enable leaves only the chosen
 * entry active in every list whose flag is set. onEnable() works from the stored indices and
 * doesn't read the save again, so awake() has to come first, and re-enabling alone doesn't pick up
 * a choice saved later.
 */
#include "vehicle/VehicleSequence.h"

#include <string>

#include "game/SaveKeys.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace lh {

void VehicleSequence::awake() {
  instance = this;
  _selectedTruck = engine().save().get(keys::SelectedVehicle);
  _selectedTrailer = engine().save().get(keys::SelectedTrailer);
}

// An index outside the list matches no entry, so the loop has already switched everything off when
// the error is logged. With three entries, 1 leaves only the second active, while -1 or 3 leaves
// none.
void VehicleSequence::showOnly(const std::vector<Handle<GameObject>>& list, int chosen, const char* what) const {
  for (std::size_t i = 0; i < list.size(); ++i) list[i]->setActive(static_cast<int>(i) == chosen);
  if (chosen < 0 || chosen >= static_cast<int>(list.size())) {
    Log::error(gameObject().path() + ": VehicleSequence." + what + " has no entry " + std::to_string(chosen) +
               " for the chosen vehicle; none is shown");
  }
}

void VehicleSequence::onEnable() {
  if (dummyTrucks) showOnly(truck, _selectedTruck, "truck");
  if (dummyTrailers) showOnly(Trailer, _selectedTrailer, "Trailer");
  if (dummyCargoTrailers) showOnly(cargoTrailer, _selectedTruck, "cargoTrailer");
  if (dummyTrailerBody) showOnly(trailerBody, _selectedTrailer, "trailerBody");
  if (dummyTrailerBodyMesh) showOnly(trailerBodyMesh, _selectedTrailer, "trailerBodyMesh");
  if (dummyTrailerBodyCanvasImage) {
    // The images are turned into their owning objects so that showOnly() can handle them too;
    // whole objects are switched, not just the Image components.
    std::vector<Handle<GameObject>> objects;
    objects.reserve(trailerBodyCanvasImage.size());
    for (const Handle<Image>& image : trailerBodyCanvasImage) objects.emplace_back(image->gameObject());
    showOnly(objects, _selectedTrailer, "trailerBodyCanvasImage");
  }
}

void VehicleSequence::reflect(TypeBuilder<VehicleSequence>& t) {
  using V = VehicleSequence;
  t.field(LH_FIELD(V, dummyTrucks))
      .field(LH_FIELD(V, truck))
      .field(LH_FIELD(V, dummyTrailers))
      .field(LH_FIELD(V, Trailer))
      .field(LH_FIELD(V, dummyCargoTrailers))
      .field(LH_FIELD(V, cargoTrailer))
      .field(LH_FIELD(V, dummyTrailerBody))
      .field(LH_FIELD(V, trailerBody))
      .field(LH_FIELD(V, dummyTrailerBodyMesh))
      .field(LH_FIELD(V, trailerBodyMesh))
      .field(LH_FIELD(V, dummyTrailerBodyCanvasImage))
      .field(LH_FIELD(V, trailerBodyCanvasImage))
      .field(LH_FIELD(V, _selectedTruck))
      .field(LH_FIELD(V, _selectedTrailer));
}

}  // namespace lh
