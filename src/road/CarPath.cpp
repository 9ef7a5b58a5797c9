#include "road/CarPath.h"

#include "game/PathNodes.h"
#include "platform/GameObject.h"

namespace lh {

std::vector<CarPath::Segment> CarPath::OnDrawGizmos() {
  nodes.clear();
  collectPathNodes(transform(), nodes);
  std::vector<Segment> lines;
  lines.reserve(nodes.size());
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    // The first node closes the loop from the last; a lone node hangs from the origin.
    Vec3 from(0.0f);
    if (i > 0)
      from = nodes[i - 1]->position();
    else if (nodes.size() > 1)
      from = nodes.back()->position();
    lines.push_back({from, nodes[i]->position()});
  }
  return lines;
}

}  // namespace lh
