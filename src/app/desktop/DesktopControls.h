#pragma once
// Finding the UI button a key stands for, and holding it the way a finger
// would: pressed while the key is down, released (a click, if the pointer is
// still on it) when the key lifts.
#include <map>
#include <set>
#include <string>

#include "app/desktop/DesktopInput.h"
#include "platform/Engine.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiSystem.h"

namespace lh::desktop {

inline bool bindsTo(const std::vector<UiBinding>& bindings, const ControlSpec& spec) {
  for (const UiBinding& b : bindings) {
    if (b.operation != spec.operation) continue;
    if (!spec.argument) return true;
    if (const int* arg = b.argument.as<int>(); arg && *arg == *spec.argument) return true;
  }
  return false;
}

// The showing button for a control: by name or path first, else the first
// active button bound to the control's operation. Null when there is none.
inline GameObject* findControl(const Engine& engine, const ControlSpec& spec) {
  if (!spec.name.empty()) {
    if (GameObject* go = engine.find(spec.name)) return go;
  }
  if (spec.operation.empty()) return nullptr;
  for (Button* b : engine.findObjectsOfType<Button>()) {
    if (!b->isActiveAndEnabled()) continue;
    if (bindsTo(b->onClick, spec) || bindsTo(b->onPointerDown, spec)) return &b->gameObject();
  }
  return nullptr;
}

// One pointer per control, so several can be held at once as fingers can.
class HeldControls {
 public:
  void update(Engine& engine, UiSystem& ui, const InputSample& in, const ControlNames& names) {
    std::map<std::string, std::pair<ControlSpec, ControlSpec>> now;
    forEachHeldButton(in, names, [&](const ControlSpec& c, const ControlSpec& alt) { now.emplace(key(c), std::pair(c, alt)); });
    for (const auto& [k, specs] : now) {
      if (held_.count(k)) continue;
      for (const ControlSpec* spec : {&specs.first, &specs.second}) {
        if (spec->empty()) continue;
        GameObject* go = findControl(engine, *spec);
        if (go && ui.pressObject(*go, pointerFor(k))) {
          pressed_[k] = AnyHandle(go);
          break;
        }
      }
    }
    for (const auto& [k, spec] : held_) {
      if (now.count(k)) continue;
      auto it = pressed_.find(k);
      if (it == pressed_.end()) continue;
      if (auto* go = dynamic_cast<GameObject*>(it->second.get())) ui.releaseObject(*go, pointerFor(k));
      pressed_.erase(it);
    }
    held_ = std::move(now);
  }

 private:
  static std::string key(const ControlSpec& c) {
    return std::string(c.name) + "|" + std::string(c.operation) + "|" + (c.argument ? std::to_string(*c.argument) : "");
  }
  int pointerFor(const std::string& k) {
    auto [it, added] = ids_.emplace(k, 1000 + static_cast<int>(ids_.size()));
    return it->second;
  }
  std::map<std::string, std::pair<ControlSpec, ControlSpec>> held_;
  std::map<std::string, AnyHandle> pressed_;  // the object each held control pressed
  std::map<std::string, int> ids_;
};

}  // namespace lh::desktop
