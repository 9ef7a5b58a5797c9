/*
 * Draws the window's settings as ImGui controls over the box of the "DisplaySettings" object and
 * applies each change as it is made. drawDisplaySettings edits the WindowSettings it is given and
 * returns true when one changed, so that the caller can store them. Quality goes through
 * applyQuality, which can also be called on its own to put the player's level back.
 */
#include "app/desktop/DesktopSettingsPanel.h"

#include <SDL.h>
#include <imgui.h>

#include <algorithm>
#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/UiSystem.h"

namespace lh::desktop {

// Level 1 and other unlisted values read as "Custom", so a setting from elsewhere still has a name
// to show.
const char* qualityName(int level) {
  switch (level) {
    case -1: return "As the game chooses";
    case 0: return "Low";
    case 2: return "Medium";
    case 3: return "High";
    default: return "Custom";
  }
}

void applyQuality(Engine& engine, const WindowSettings& settings) {
  // A negative quality leaves the device's level alone. The comparison avoids setting a level that
  // is already in force, which matters when this runs every frame.
  if (settings.quality >= 0 && engine.device().qualityLevel() != settings.quality)
    engine.device().setQualityLevel(settings.quality);
}

bool drawDisplaySettings(Engine& engine, SDL_Window* window, DesktopWindow& desktopWindow, WindowSettings& s,
                         Vec2 toDisplay) {
  GameObject* box = engine.find("DisplaySettings");
  const UiSystem* ui = engine.module<UiSystem>();
  if (!box || !ui || !box->activeInHierarchy()) return false;
  const auto r = ui->screenRect(*box);
  if (!r) return false;
  // The page's own line says where the settings are made; here they are.
  for (const auto& child : box->children()) child->setActive(false);
  const ImVec2 at(r->x * toDisplay.x, r->y * toDisplay.y);
  const ImVec2 size(r->width * toDisplay.x, r->height * toDisplay.y);
  ImGui::SetNextWindowPos(at);
  ImGui::SetNextWindowSize(size);
  // Paddings follow the box height so the page keeps its proportions at any window size. The two
  // style variables and two colours pushed here must match the counts popped at the end.
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(size.y * 0.02f, size.y * 0.02f));
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(size.y * 0.03f, size.y * 0.045f));
  ImGui::PushStyleColor(ImGuiCol_FrameBg, IM_COL32(56, 68, 88, 255));
  ImGui::PushStyleColor(ImGuiCol_CheckMark, IM_COL32(240, 192, 64, 255));
  ImGui::Begin("##display", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                   ImGuiWindowFlags_NoSavedSettings);
  // A box 640 pixels high gives a scale of 1.0. The upper limit is reached at 768 pixels and the
  // lower one at 224.
  ImGui::SetWindowFontScale(std::clamp(size.y / 480.0f * 0.75f, 0.35f, 1.2f));
  bool changed = false;
  const float labelW = size.x * 0.35f;
  // Starts a row: text on the left, then the next control at 35% of the width. The controls' own
  // names begin with "##", which ImGui uses as an id without showing it.
  auto label = [&](const char* text) {
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(text);
    ImGui::SameLine(labelW);
    ImGui::SetNextItemWidth(size.x * 0.5f);
  };

  label("Window size");
  // Shown as the combo's preview, so a size that is not in kWindowSizes still appears.
  const std::string current = std::to_string(s.width) + " x " + std::to_string(s.height);
  if (ImGui::BeginCombo("##size", current.c_str())) {
    for (const auto& wh : kWindowSizes) {
      const std::string name = std::to_string(wh[0]) + " x " + std::to_string(wh[1]);
      if (ImGui::Selectable(name.c_str(), s.width == wh[0] && s.height == wh[1])) {
        s.width = wh[0];
        s.height = wh[1];
        // In full screen the new size is only stored; the window itself is left as it is.
        if (window && !desktopWindow.fullscreen()) SDL_SetWindowSize(window, s.width, s.height);
        changed = true;
      }
    }
    ImGui::EndCombo();
  }
  label("Full screen");
  bool full = desktopWindow.fullscreen();
  if (ImGui::Checkbox("##full", &full)) {
    desktopWindow.setFullscreen(window, full);
    // Read back from the window, so the setting holds the state it reports after the call and not
    // just the one asked for.
    s.fullscreen = desktopWindow.fullscreen();
    changed = true;
  }
  label("Vsync");
  if (ImGui::Checkbox("##vsync", &s.vsync)) {
    SDL_GL_SetSwapInterval(s.vsync ? 1 : 0);
    changed = true;
  }
  label("Quality");
  if (ImGui::BeginCombo("##quality", qualityName(s.quality))) {
    for (int q : kQualityLevels) {
      if (ImGui::Selectable(qualityName(q), s.quality == q)) {
        s.quality = q;
        applyQuality(engine, s);
        changed = true;
      }
    }
    ImGui::EndCombo();
  }
  label("Frame counter");
  // The checkbox stands first because || would skip the call, and so not draw it, on a frame where
  // another setting had changed.
  changed = ImGui::Checkbox("##fps", &s.showFps) || changed;
  ImGui::End();
  ImGui::PopStyleColor(2);
  ImGui::PopStyleVar(2);
  return changed;
}

}  // namespace lh::desktop
