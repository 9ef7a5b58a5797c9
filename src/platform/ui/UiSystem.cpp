/*
 * Lays canvases out as nested frames, flattens them into a draw list, and plays touches against
 * that list. Frames keep y up, and toScreen flips the result to top-left pixels. hitTest walks the
 * draw list backwards to find the topmost taker; pointerDown stores the result in pressed_ under
 * the pointer id, and pointerMove and pointerUp act only on a stored press, so a down must come
 * first. The calls aimed at an object check that a touch would reach it and then use those same
 * pointer calls.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace lh {

namespace {

template <class T>
T* enabledComponent(const GameObject& go) {
  T* c = go.getComponent<T>();
  return c && c->enabled() ? c : nullptr;
}

// The outermost enabled canvas at or above the object.
Canvas* rootCanvasOf(const GameObject& go) {
  Canvas* root = nullptr;
  for (const GameObject* g = &go; g; g = g->parent()) {
    if (Canvas* c = enabledComponent<Canvas>(*g)) root = c;
  }
  return root;
}

// An enabled canvas under another one is not a root: collect already lists it as part of the outer
// canvas's tree, and a second pass would list it twice.
bool isRootCanvas(const Canvas& c) {
  for (const GameObject* g = c.gameObject().parent(); g; g = g->parent()) {
    if (enabledComponent<Canvas>(*g)) return false;
  }
  return true;
}

// Keeps looking past a disabled control to the next one, whereas enabledComponent tests only the
// component getComponent returns.
Selectable* controlOf(const GameObject& go) {
  for (const auto& c : go.components()) {
    if (auto* s = dynamic_cast<Selectable*>(c.get()); s && s->enabled()) return s;
  }
  return nullptr;
}

// A canvas group that does not block raycasts rules the element out even if it has a control. A
// control that cannot be interacted with still takes the touch, and so shields what lies behind
// it.
bool takesTouches(const UiElement& e) {
  if (!e.blocksRaycasts) return false;
  if (e.image && e.image->raycastTarget) return true;
  if (e.text && e.text->raycastTarget) return true;
  return controlOf(*e.object) != nullptr || enabledComponent<EventTrigger>(*e.object) != nullptr;
}

SliderDirection directionOf(const Selectable& s) {
  if (auto* sl = dynamic_cast<const Slider*>(&s)) return sl->direction;
  if (auto* sb = dynamic_cast<const Scrollbar*>(&s)) return sb->direction;
  return SliderDirection::LeftToRight;
}

// Fraction 0..1 of a point along a rectangle in the control's direction.
float fractionAlong(const UiRect& r, SliderDirection d, Vec2 p) {
  float f = 0.0f;
  switch (d) {
    case SliderDirection::LeftToRight: f = r.width > 0 ? (p.x - r.x) / r.width : 0.0f; break;
    case SliderDirection::RightToLeft: f = r.width > 0 ? 1.0f - (p.x - r.x) / r.width : 0.0f; break;
    case SliderDirection::BottomToTop: f = r.height > 0 ? 1.0f - (p.y - r.y) / r.height : 0.0f; break;
    case SliderDirection::TopToBottom: f = r.height > 0 ? (p.y - r.y) / r.height : 0.0f; break;
  }
  return f;
}

// Half the handle's extent along the track, in pixels: a touch this close to
// the handle grabs it instead of jumping the value.
float grabRadius(const UiRect& r, SliderDirection d) {
  const bool horizontal = d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft;
  const float length = horizontal ? r.width : r.height;
  const float thickness = horizontal ? r.height : r.width;
  return std::min(length, thickness) * 0.5f;
}

float trackLength(const UiRect& r, SliderDirection d) {
  const bool horizontal = d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft;
  return horizontal ? r.width : r.height;
}

float currentFraction(const Selectable& c) {
  if (auto* sl = dynamic_cast<const Slider*>(&c)) return sl->normalizedValue();
  if (auto* sb = dynamic_cast<const Scrollbar*>(&c)) return sb->value();
  return 0.0f;
}

// The inverse of fractionAlong, across the middle of the track. pointAt measures v from the
// bottom, so bottom to top uses f unchanged. Fractions outside 0..1 give points beyond the ends,
// which dragSlider relies on.
Vec2 pointAlong(const UiRect& r, SliderDirection d, float f) {
  switch (d) {
    case SliderDirection::LeftToRight: return r.pointAt(f, 0.5f);
    case SliderDirection::RightToLeft: return r.pointAt(1.0f - f, 0.5f);
    case SliderDirection::BottomToTop: return r.pointAt(0.5f, f);
    case SliderDirection::TopToBottom: return r.pointAt(0.5f, 1.0f - f);
  }
  return r.center();
}

}  // namespace

// The canvas fills the screen whatever its own rectangle says: at scale 2, a 1920 by 1080 screen
// is 960 by 540 units.
UiSystem::Frame UiSystem::rootFrame(const Canvas& canvas) const {
  Frame f;
  const float s = canvas.scaleFactor(screen_);
  f.scale = Vec2(s);
  f.rectSize = screen_ / s;
  return f;
}

// An object without a RectTransform stretches over its parent. Otherwise anchors pick a span of
// the parent's rectangle, sizeDelta is added to its size, and the pivot becomes the new local
// origin. In a 960 by 540 parent with rectMin 0, centred anchors and pivot, anchoredPosition (10,
// 0) and sizeDelta (100, 40) put the pivot at (490, 270) and rectMin at (-50, -20). Local scale
// carries on to descendants; rotation is not used.
UiSystem::Frame UiSystem::childFrame(const Frame& parent, const GameObject& child) {
  Vec2 anchorMin(0.0f), anchorMax(1.0f), pivot(0.5f), anchored(0.0f), sizeDelta(0.0f);
  if (const RectTransform* rt = child.getComponent<RectTransform>()) {
    anchorMin = rt->anchorMin;
    anchorMax = rt->anchorMax;
    pivot = rt->pivot;
    anchored = rt->anchoredPosition;
    sizeDelta = rt->sizeDelta;
  }
  const Vec2 lo = parent.rectMin + anchorMin * parent.rectSize;
  const Vec2 hi = parent.rectMin + anchorMax * parent.rectSize;
  const Vec2 size = (hi - lo) + sizeDelta;
  const Vec2 pivotPoint = lo + (hi - lo) * pivot + anchored;
  const Vec3 ls = child.transform().localScale();
  Frame f;
  f.origin = parent.origin + parent.scale * pivotPoint;
  f.scale = parent.scale * Vec2(ls.x, ls.y);
  f.rectMin = -size * pivot;
  f.rectSize = size;
  return f;
}

UiRect UiSystem::toScreen(const Frame& f) const {
  const Vec2 a = f.origin + f.scale * f.rectMin;
  const Vec2 b = f.origin + f.scale * (f.rectMin + f.rectSize);
  // A negative scale swaps the corners, so they are sorted to keep width and height from going
  // negative. The higher y-up edge then becomes the top.
  const Vec2 lo = glm::min(a, b);
  const Vec2 hi = glm::max(a, b);
  return UiRect{lo.x, screen_.y - hi.y, hi.x - lo.x, hi.y - lo.y};
}

std::optional<UiRect> UiSystem::screenRect(const GameObject& go) const {
  if (!go.activeInHierarchy()) return std::nullopt;
  Canvas* canvas = rootCanvasOf(go);
  if (!canvas) return std::nullopt;
  std::vector<const GameObject*> chain;
  // Gathered from the object upwards but applied in reverse, since each frame needs its parent's.
  // For the canvas itself the chain is empty and the result is the whole screen.
  for (const GameObject* g = &go; g != &canvas->gameObject(); g = g->parent()) chain.push_back(g);
  Frame f = rootFrame(*canvas);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) f = childFrame(f, **it);
  return toScreen(f);
}

// Appends the object, then its active children, depth first. groups is a copy, so what this
// object's canvas groups change reaches its descendants but not its siblings. Where several
// enabled images or texts sit on one object, the first is kept.
void UiSystem::collect(const GameObject& go, const Frame& frame, Canvas& canvas, int depth, GroupState groups,
                       std::vector<UiElement>& out) const {
  UiElement e;
  // One pass over the components: this runs for every UI object every frame.
  for (const auto& c : go.components()) {
    Component* p = c.get();
    if (auto* cg = dynamic_cast<CanvasGroup*>(p)) {
      if (!cg->enabled()) continue;
      // Drops what came from above before this group's own values are applied, so those still
      // count.
      if (cg->ignoreParentGroups) groups = GroupState{};
      groups.alpha *= cg->alpha();
      groups.interactable = groups.interactable && cg->interactable;
      groups.blocksRaycasts = groups.blocksRaycasts && cg->blocksRaycasts;
    } else if (auto* g = dynamic_cast<Graphic*>(p)) {
      if (!g->enabled()) continue;
      if (auto* im = dynamic_cast<Image*>(g); im && !e.image) e.image = im;
      if (auto* tx = dynamic_cast<Text*>(g); tx && !e.text) e.text = tx;
    } else if (auto* sel = dynamic_cast<Selectable*>(p)) {
      if (!sel->enabled()) continue;
      if (auto* b = dynamic_cast<Button*>(sel); b && !e.button) e.button = b;
      if (auto* sl = dynamic_cast<Slider*>(sel); sl && !e.slider) e.slider = sl;
      if (auto* sb = dynamic_cast<Scrollbar*>(sel); sb && !e.scrollbar) e.scrollbar = sb;
    }
  }
  e.object = const_cast<GameObject*>(&go);
  e.canvas = &canvas;
  e.rect = toScreen(frame);
  e.depth = depth;
  e.alpha = groups.alpha;
  e.interactable = groups.interactable;
  e.blocksRaycasts = groups.blocksRaycasts;
  e.scale = std::abs(frame.scale.y);
  out.push_back(e);
  for (const auto& child : go.children()) {
    if (!child->activeInHierarchy()) continue;
    collect(*child, childFrame(frame, *child), canvas, depth + 1, groups, out);
  }
}

void UiSystem::add(Canvas& canvas) {
  // Enabling a canvas again must not list it twice, or drawList would emit its whole tree twice.
  for (const Handle<Canvas>& h : canvases_) {
    if (h.get() == &canvas) return;
  }
  canvases_.emplace_back(canvas);
}

namespace {
// Where an object sits in its scene's hierarchy, for ordering canvases of
// the same sorting order the way they appear.
std::vector<int> hierarchyKey(const GameObject& go) {
  std::vector<int> key;
  for (const GameObject* g = &go; g; g = g->parent()) key.push_back(g->siblingIndex());
  std::reverse(key.begin(), key.end());
  return key;
}
}  // namespace

std::vector<UiElement> UiSystem::drawList() const {
  // Emptied handles are dropped here, which is why canvases_ is mutable. A canvas that is merely
  // inactive or disabled stays listed and shows again once it is active.
  std::erase_if(canvases_, [](const Handle<Canvas>& h) { return h.isEmpty(); });
  struct Root {
    Canvas* canvas;
    std::vector<int> key;
  };
  std::vector<Root> roots;
  for (const Handle<Canvas>& h : canvases_) {
    Canvas* c = h.get();
    if (c && c->isActiveAndEnabled() && isRootCanvas(*c)) roots.push_back({c, hierarchyKey(c->gameObject())});
  }
  std::stable_sort(roots.begin(), roots.end(), [](const Root& a, const Root& b) {
    if (a.canvas->sortingOrder != b.canvas->sortingOrder) return a.canvas->sortingOrder < b.canvas->sortingOrder;
    return a.key < b.key;
  });
  std::vector<UiElement> out;
  out.reserve(lastSize_);
  for (const Root& r : roots) {
    Canvas& c = *r.canvas;
    GroupState above;
    // Starts from the parent because collect applies the canvas object's own groups; counting them
    // here too would turn an alpha of 0.5 into 0.25.
    if (const GameObject* p = c.gameObject().parent()) above = groupStateOf(*p);
    collect(c.gameObject(), rootFrame(c), c, 0, above, out);
  }
  lastSize_ = out.size();
  return out;
}

// The first taker from the top decides, even if nothing in its chain has a control or trigger: the
// hit then has an object but no receiver, and nothing underneath is tried.
UiHit UiSystem::hitTest(Vec2 pointer) const {
  const std::vector<UiElement> list = drawList();
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    if (!it->rect.contains(pointer) || !takesTouches(*it)) continue;
    UiHit hit;
    hit.object = it->object;
    // The climb for a receiver includes the root canvas's object but goes no higher.
    const GameObject* stop = it->canvas ? it->canvas->gameObject().parent() : nullptr;
    for (GameObject* g = it->object; g && g != stop; g = g->parent()) {
      Selectable* s = controlOf(*g);
      EventTrigger* t = enabledComponent<EventTrigger>(*g);
      if (s || t) {
        hit.receiver = g;
        hit.control = s;
        hit.trigger = t;
        break;
      }
    }
    return hit;
  }
  return {};
}

bool UiSystem::setFromPointer(Selectable& control, Vec2 pointer, float offset) const {
  const std::optional<UiRect> r = screenRect(control.gameObject());
  if (!r) return false;
  // The offset is added before clamping, so a handle grabbed off-centre keeps its distance from
  // the touch and still stops at 0 and 1.
  const float f = std::clamp(fractionAlong(*r, directionOf(control), pointer) + offset, 0.0f, 1.0f);
  if (auto* sl = dynamic_cast<Slider*>(&control)) {
    sl->setNormalizedValue(f);
    return true;
  }
  if (auto* sb = dynamic_cast<Scrollbar*>(&control)) {
    sb->setValue(f);
    return true;
  }
  return false;
}

bool UiSystem::pointerDown(Vec2 pointer, int pointerId) {
  if (observer_) observer_(PointerPhase::Down, pointer, pointerId);
  // A second down for the same pointer discards the old press without running its pointer-up or
  // end-drag actions.
  pressed_.erase(pointerId);
  const UiHit hit = hitTest(pointer);
  if (!hit.receiver) return false;
  Press press;
  press.receiver = AnyHandle(hit.receiver);
  press.trigger = AnyHandle(hit.trigger);
  press.downAt = pointer;
  bool acted = false;
  if (hit.trigger) {
    invokeBindings(hit.trigger->onPointerDown, *hit.trigger, "pointer-down");
    acted = true;
  }
  // Tested after the pointer-down actions, so a change they make to the control's interactability
  // counts for this touch.
  Selectable* control = hit.control && hit.control->isInteractableInHierarchy() ? hit.control : nullptr;
  if (control) {
    press.target = AnyHandle(control);
    if (auto* b = dynamic_cast<Button*>(control)) {
      acted = b->pointerDown() || acted;
    } else if (const std::optional<UiRect> r = screenRect(control->gameObject())) {
      const SliderDirection d = directionOf(*control);
      const float f = fractionAlong(*r, d, pointer);
      const float current = currentFraction(*control);
      const float length = trackLength(*r, d);
      // The gap is compared in pixels. On a 400 by 20 slider at 0.5, a touch at 0.52 is 8 pixels
      // away, within the radius of 10, so the offset becomes -0.02 and a later move to 0.72 sets
      // 0.70. A touch at 0.6 is 40 pixels away and jumps the value.
      if (length > 0.0f && std::abs(f - current) * length <= grabRadius(*r, d)) {
        press.offset = current - f;  // grabbed the handle: the value stays until the touch moves
      } else {
        setFromPointer(*control, pointer, 0.0f);
      }
      acted = true;
    }
  }
  // With neither handle set, nothing is stored, so later moves and the lift of this pointer do
  // nothing beyond telling the observer.
  if (press.target.isUnset() && press.trigger.isUnset()) return false;
  pressed_[pointerId] = press;
  return acted;
}

bool UiSystem::pointerMove(Vec2 pointer, int pointerId) {
  if (observer_) observer_(PointerPhase::Move, pointer, pointerId);
  auto it = pressed_.find(pointerId);
  if (it == pressed_.end()) return false;
  Press& press = it->second;
  bool acted = false;
  if (auto* t = dynamic_cast<EventTrigger*>(press.trigger.get()); t && !press.dragging) {
    // Measured from where the touch went down, not from the last move, so slow movement adds up.
    // Once dragging is set, begin-drag does not run again for this press.
    if (glm::distance(pointer, press.downAt) > kDragThreshold) {
      press.dragging = true;
      invokeBindings(t->onBeginDrag, *t, "begin-drag");
      acted = true;
    }
  }
  auto* control = dynamic_cast<Selectable*>(press.target.get());
  // Buttons ignore movement. Interactability is checked on every move, so a slider that loses it
  // stops following but keeps its press.
  if (control && !dynamic_cast<Button*>(control) && control->isInteractableInHierarchy()) {
    acted = setFromPointer(*control, pointer, press.offset) || acted;
  }
  return acted;
}

bool UiSystem::pointerUp(Vec2 pointer, int pointerId) {
  if (observer_) observer_(PointerPhase::Up, pointer, pointerId);
  auto it = pressed_.find(pointerId);
  if (it == pressed_.end()) return false;
  // Copied and erased before any action runs, so the pointer already counts as lifted while they
  // do.
  const Press press = it->second;
  pressed_.erase(it);
  // Found before the pointer-up actions run, so the click tests below use the layout as it was at
  // the lift.
  const UiHit hit = hitTest(pointer);
  bool acted = false;
  if (auto* t = dynamic_cast<EventTrigger*>(press.trigger.get())) {
    invokeBindings(t->onPointerUp, *t, "pointer-up");
    // A drag ends with end-drag and never with pointer-click, even over the same trigger. The
    // button below has no such rule: after a drag that returns to it, it still gets its click.
    if (press.dragging) {
      invokeBindings(t->onEndDrag, *t, "end-drag");
    } else if (hit.trigger == t) {
      invokeBindings(t->onPointerClick, *t, "pointer-click");
    }
    acted = true;
  }
  if (auto* button = dynamic_cast<Button*>(press.target.get())) {
    acted = button->pointerUp() || acted;
    // A click needs the touch to lift over the button it went down on.
    if (hit.control == button) acted = button->pointerClick() || acted;
  } else if (press.target.get()) {
    acted = true;
  }
  return acted;
}

bool UiSystem::click(Vec2 pointer, int pointerId) {
  const bool down = pointerDown(pointer, pointerId);
  const bool up = pointerUp(pointer, pointerId);
  return down || up;
}

std::optional<Vec2> UiSystem::pointFor(const GameObject& go, float fraction) const {
  const std::optional<UiRect> r = screenRect(go);
  if (!r) return std::nullopt;
  Selectable* c = controlOf(go);
  if (c && (dynamic_cast<Slider*>(c) || dynamic_cast<Scrollbar*>(c))) return pointAlong(*r, directionOf(*c), fraction);
  return r->center();
}

UiHit UiSystem::hitAt(const GameObject& go) const {
  const std::optional<UiRect> r = screenRect(go);
  return r ? hitTest(r->center()) : UiHit{};
}

// The receiver must be the object itself: if the control sits on its parent, the aimed calls
// return false.
bool UiSystem::reaches(Vec2 p, const GameObject& go) const { return hitTest(p).receiver == &go; }

bool UiSystem::clickObject(const GameObject& go) {
  const std::optional<Vec2> p = pointFor(go, 0.5f);
  if (!p || !reaches(*p, go)) return false;
  return click(*p);
}

bool UiSystem::pressObject(const GameObject& go, int pointerId) {
  const std::optional<Vec2> p = pointFor(go, 0.5f);
  if (!p || !reaches(*p, go)) return false;
  return pointerDown(*p, pointerId);
}

bool UiSystem::releaseObject(const GameObject& go, int pointerId) {
  auto it = pressed_.find(pointerId);
  if (it == pressed_.end() || it->second.receiver.get() != &go) return false;
  const std::optional<Vec2> p = pointFor(go, 0.5f);
  // An object no longer on screen is lifted at (-1, -1), off the screen, so the stored press still
  // ends instead of lingering in pressed_.
  return pointerUp(p ? *p : Vec2(-1.0f), pointerId);
}

bool UiSystem::dragSlider(const GameObject& go, float fraction, int pointerId) {
  Selectable* c = controlOf(go);
  if (!c || !(dynamic_cast<Slider*>(c) || dynamic_cast<Scrollbar*>(c))) return false;
  // Touch down on the handle where it is, then drag to the target; a drag
  // to an end goes past it, as a finger does, so the value lands exactly on it.
  fraction = std::clamp(fraction, 0.0f, 1.0f);
  // The overshoot relies on setFromPointer's clamp: a target of 1 aims at 1.1 and lands on 1,
  // where aiming at the exact edge could fall just short through rounding.
  const float target = fraction >= 1.0f ? 1.1f : fraction <= 0.0f ? -0.1f : fraction;
  const std::optional<Vec2> start = pointFor(go, currentFraction(*c));
  const std::optional<Vec2> end = pointFor(go, target);
  if (!start || !end || !reaches(*start, go) || !c->isInteractableInHierarchy()) return false;
  if (!pointerDown(*start, pointerId)) return false;
  pointerMove(*end, pointerId);
  pointerUp(*end, pointerId);
  // True means the press was accepted; the results of the move and the lift are not looked at.
  return true;
}

UiSystem& installUi(Engine& engine) {
  // A repeated call returns the module already there and does not scan for canvases again.
  if (UiSystem* existing = engine.module<UiSystem>()) return *existing;
  UiSystem& ui = engine.addModule(std::make_unique<UiSystem>(engine));
  // Canvases made before the system was there; later ones sign in when enabled.
  for (Canvas* c : engine.findObjectsOfType<Canvas>(true)) ui.add(*c);
  return ui;
}

}  // namespace lh
