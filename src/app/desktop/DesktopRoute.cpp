/*
 * Draws the driving HUD's route as a line over the minimap's rectangle. Each waypoint goes through
 * the map's own toMap and is then scaled to display pixels around the centre of the box. Nothing
 * is drawn without a visible map, a HUD and at least two waypoints.
 */
#include "app/desktop/DesktopRoute.h"

#include <algorithm>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/minimap/Minimap.h"
#include "platform/ui/DrivingHud.h"
#include "platform/ui/UiSystem.h"

namespace lh::desktop {

void drawMinimapRoute(const Engine& engine, ImDrawList& dl, Vec2 toDisplay) {
  const Minimap* map = nullptr;
  // With several active minimaps the last one found is used.
  for (const Minimap* m : engine.findObjectsOfType<Minimap>())
    if (m->isActiveAndEnabled()) map = m;
  const DrivingHud* hud = engine.findObjectOfType<DrivingHud>();
  const UiSystem* ui = engine.module<UiSystem>();
  if (!map || !hud || !ui || hud->route.size() < 2 || !map->visible()) return;
  const auto r = ui->screenRect(map->gameObject());
  if (!r || r->width < 8 || r->height < 8) return;
  const ImVec2 a(r->x * toDisplay.x, r->y * toDisplay.y);
  const ImVec2 b((r->x + r->width) * toDisplay.x, (r->y + r->height) * toDisplay.y);
  const ImVec2 c((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f);
  const float px = std::min(b.x - a.x, b.y - a.y) * 0.5f;
  std::vector<ImVec2> pts;
  pts.reserve(hud->route.size());
  for (const Vec3& p : hud->route) {
    const Vec2 m = map->toMap(p);
    // Map y points up and screen y down, hence the minus: with px 100, a map point (0, 0.5) lands
    // 50 pixels above the centre.
    pts.emplace_back(c.x + m.x * px, c.y - m.y * px);
  }
  const int alpha = static_cast<int>(230 * std::clamp(map->alpha(), 0.0f, 1.0f));
  const float w = std::max(3.0f, px * 0.05f);
  // Waypoints may lie beyond the map, so the line is cut at its edges.
  dl.PushClipRect(a, b, true);
  // The dark line goes first and is 3 pixels wider, which leaves a 1.5 pixel rim on both sides of
  // the blue one.
  dl.AddPolyline(pts.data(), static_cast<int>(pts.size()), IM_COL32(0, 0, 0, alpha / 2), ImDrawFlags_None, w + 3.0f);
  dl.AddPolyline(pts.data(), static_cast<int>(pts.size()), IM_COL32(64, 208, 255, alpha), ImDrawFlags_None, w);
  dl.PopClipRect();
}

}  // namespace lh::desktop
