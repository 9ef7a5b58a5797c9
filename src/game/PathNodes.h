#pragma once
// A waypoint path's nodes: every transform below its root, depth first in
// child order. The path's drawing and the cars that follow it must read the
// same order, so both take it from here.
#include <vector>

#include "platform/Object.h"
#include "platform/Transform.h"

namespace lh {

inline void collectPathNodes(Transform& root, std::vector<Handle<Transform>>& out) {
  for (int i = 0; i < root.childCount(); ++i) {
    Transform* c = root.child(i);
    if (!c) continue;
    out.emplace_back(c);
    collectPathNodes(*c, out);
  }
}

}  // namespace lh
