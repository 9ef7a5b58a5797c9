#pragma once
// The cameras the side mirrors show. The player vehicle's manager holds them,
// in the objectives folder above this one, and implements this to hand them down.
#include "platform/GameObject.h"
#include "platform/Object.h"

namespace lh {

class MirrorCameras {
 public:
  virtual const Handle<GameObject>& mirrorCamera(bool right) const = 0;

 protected:
  ~MirrorCameras() = default;
};

}  // namespace lh
