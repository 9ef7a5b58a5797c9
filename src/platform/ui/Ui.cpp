/*
 * Gives the UI components their behaviour and connects them to actions set up as data. A binding
 * is read from a value list into a target, an operation and an optional argument; when a control's
 * event fires, invokeBindings finds the operation through the type registry, checks the argument
 * and makes the call under guarded. Controls run their bindings first and their code listeners
 * second. Presses and clicks by touch first ask groupStateOf, through Selectable, whether the
 * canvas groups allow them.
 */
#include "platform/ui/Ui.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ScriptError.h"
#include "platform/ui/UiSystem.h"

namespace lh {

// --- bindings ----------------------------------------------------------------

Value FieldTraits<UiBinding>::toValue(const UiBinding& b) {
  // The argument is written only when there is one, so the list has two or three entries, the
  // shape fromValue accepts.
  ValueList l;
  l.emplace_back(b.target);
  l.emplace_back(b.operation);
  if (!b.argument.empty()) l.push_back(b.argument);
  return Value(std::move(l));
}

bool FieldTraits<UiBinding>::fromValue(const Value& v, UiBinding& out) {
  const ValueList* l = v.as<ValueList>();
  if (!l || l->size() < 2 || l->size() > 3) return false;
  // Filled on the side, so that out stays untouched when a later check fails.
  UiBinding b;
  const Value& target = (*l)[0];
  // An empty target is accepted and leaves the handle unset; it is reported only when the action
  // runs.
  if (const AnyHandle* h = target.as<AnyHandle>()) {
    b.target = *h;
  } else if (!target.empty()) {
    return false;
  }
  const std::string* op = (*l)[1].as<std::string>();
  if (!op) return false;
  b.operation = *op;
  if (l->size() == 3) {
    const Value& arg = (*l)[2];
    // An empty third entry means the same as leaving it out.
    if (!(arg.empty() || arg.is<int>() || arg.is<float>() || arg.is<std::string>() || arg.is<bool>())) return false;
    b.argument = arg;
  }
  out = std::move(b);
  return true;
}

namespace {

std::string describe(const Component& control) {
  return control.typeName() + " on '" + control.gameObject().path() + "'";
}

std::string describeTarget(const Object& o) {
  // Components and game objects are named by their path; for other objects there is only the type
  // name.
  if (auto* c = dynamic_cast<const Component*>(&o)) return c->typeName() + " on '" + c->gameObject().path() + "'";
  if (auto* g = dynamic_cast<const GameObject*>(&o)) return "'" + g->path() + "'";
  return o.typeName();
}

// The object and operation a binding names, or nulls when nothing has it.
std::pair<Object*, const OpInfo*> resolve(const TypeRegistry& types, Object& target, const std::string& name) {
  // The target's own operations win over those of its components; among the components the first
  // match in list order is taken.
  if (const TypeInfo* ti = types.typeOf(target)) {
    if (const OpInfo* op = ti->op(name)) return {&target, op};
  }
  if (auto* go = dynamic_cast<GameObject*>(&target)) {
    for (const auto& c : go->components()) {
      if (const TypeInfo* ti = types.typeOf(*c)) {
        if (const OpInfo* op = ti->op(name)) return {c.get(), op};
      }
    }
  }
  return {nullptr, nullptr};
}

bool argumentFits(ValueKind wanted, const Value& arg) {
  switch (wanted) {
    case ValueKind::None: return arg.empty();
    case ValueKind::Int: return arg.is<int>();
    // A whole number will do for a float and is passed on unconverted. The reverse does not hold:
    // a float is refused where an int is wanted.
    case ValueKind::Float: return arg.is<float>() || arg.is<int>();
    case ValueKind::String: return arg.is<std::string>();
    case ValueKind::Bool: return arg.is<bool>();
    // An operation of another kind is refused whatever the argument, so bindings cannot run it.
    default: return false;
  }
}

std::string withArticle(ValueKind k) {
  const std::string name = toString(k);
  return (k == ValueKind::Int ? "an " : "a ") + name;
}

}  // namespace

// Runs the actions in list order. One that fails a check is logged and skipped, and the next still
// gets its turn. changedValue is null for events that carry no value, such as a click.
void invokeBindings(const std::vector<UiBinding>& bindings, const Component& control, const char* eventName,
                    const Value* changedValue) {
  if (bindings.empty()) return;
  const TypeRegistry& types = control.engine().types();
  // A copy: an action may change the control's own bindings.
  const std::vector<UiBinding> list = bindings;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const UiBinding& b = list[i];
    // Names the control, the event, the action's place counted from 0 and the operation, so that a
    // log line leads back to its entry.
    const std::string where = describe(control) + ", " + eventName + " action " + std::to_string(i) + " ('" +
                              b.operation + "')";
    // Looked up at each action's turn, since an earlier action may have destroyed the target of a
    // later one.
    Object* target = b.target.get();
    if (!target) {
      Log::error(where + ": " + (b.target.isUnset() ? "has no target" : "its target no longer exists"));
      continue;
    }
    auto [receiver, op] = resolve(types, *target, b.operation);
    if (!op) {
      Log::error(where + ": " + describeTarget(*target) + " has no operation named '" + b.operation + "'");
      continue;
    }
    Value arg = b.argument;
    // The new value fills in only when the action has no argument of its own and the operation
    // takes a float. A slider moved to 0.3 then passes 0.3, while an action with a fixed argument
    // of 1.0 still passes 1.0.
    if (arg.empty() && changedValue && op->argKind == ValueKind::Float) arg = *changedValue;
    if (!argumentFits(op->argKind, arg)) {
      Log::error(where + ": the operation takes " +
                 (op->argKind == ValueKind::None ? std::string("no argument") : withArticle(op->argKind) + " argument") +
                 " but the action gives " + (arg.empty() ? std::string("none") : withArticle(kindOf(arg))));
      continue;
    }
    // Plain variables for the lambda, as standard C++ before C++20 cannot capture structured
    // bindings.
    const OpInfo* chosen = op;
    Object* obj = receiver;
    guarded(obj, chosen->name, [&] { chosen->call(*obj, arg); });
  }
}

// --- canvas and layout -------------------------------------------------------

float Canvas::scaleFactor(Vec2 screenSize) const {
  if (scaleMode == CanvasScaleMode::ConstantPixelSize) return 1.0f;
  // The ratios below must be positive for log2, so sizes without an area give a scale of 1.
  if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenSize.x <= 0.0f ||
      screenSize.y <= 0.0f) {
    return 1.0f;
  }
  // Blend in log space so that doubling one side and halving the other cancel.
  const float w = std::log2(screenSize.x / referenceResolution.x);
  const float h = std::log2(screenSize.y / referenceResolution.y);
  const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  // With a 1920x1080 reference, a 3840x1080 screen gives w 1 and h 0; a match of 0.5 makes 2^0.5,
  // about 1.41.
  return std::exp2(w + (h - w) * m);
}

void Canvas::onEnable() {
  // In an engine without the module the canvas is simply not added.
  if (UiSystem* ui = engine().module<UiSystem>()) ui->add(*this);
}

void Canvas::reflect(TypeBuilder<Canvas>& t) {
  t.field("referenceResolution", &Canvas::referenceResolution)
      .field("scaleMode", &Canvas::scaleMode)
      .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
      .field("sortingOrder", &Canvas::sortingOrder);
}

void RectTransform::reflect(TypeBuilder<RectTransform>& t) {
  t.field("anchorMin", &RectTransform::anchorMin)
      .field("anchorMax", &RectTransform::anchorMax)
      .field("pivot", &RectTransform::pivot)
      .field("anchoredPosition", &RectTransform::anchoredPosition)
      .field("sizeDelta", &RectTransform::sizeDelta);
}

// --- graphics ----------------------------------------------------------------

void Text::reflect(TypeBuilder<Text>& t) {
  reflectGraphic(t);
  t.field("text", &Text::text).field("fontSize", &Text::fontSize).field("alignment", &Text::alignment);
}

void Image::setFillAmount(float f) {
  // NaN becomes an empty fill, as the clamp would let it through.
  if (std::isnan(f)) f = 0.0f;
  fillAmount_ = std::clamp(f, 0.0f, 1.0f);
}

void Image::reflect(TypeBuilder<Image>& t) {
  reflectGraphic(t);
  t.field("sprite", &Image::sprite)
      .field("type", &Image::type)
      .field("fillMethod", &Image::fillMethod)
      .field("fillOrigin", &Image::fillOrigin)
      .property("fillAmount", &Image::fillAmount, &Image::setFillAmount);
}

// --- groups ------------------------------------------------------------------

void CanvasGroup::setAlpha(float a) {
  if (std::isnan(a)) a = 0.0f;
  alpha_ = std::clamp(a, 0.0f, 1.0f);
}

void CanvasGroup::reflect(TypeBuilder<CanvasGroup>& t) {
  // alpha goes through its setter, so values written by reflection are clamped as well.
  t.property("alpha", &CanvasGroup::alpha, &CanvasGroup::setAlpha)
      .field("interactable", &CanvasGroup::interactable)
      .field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

GroupState groupStateOf(const GameObject& go) {
  GroupState s;
  for (const GameObject* g = &go; g; g = g->parent()) {
    bool stop = false;
    for (CanvasGroup* cg : g->getComponents<CanvasGroup>()) {
      // A disabled group counts for nothing, its ignoreParentGroups included.
      if (!cg->enabled()) continue;
      s.alpha *= cg->alpha();
      s.interactable = s.interactable && cg->interactable;
      s.blocksRaycasts = s.blocksRaycasts && cg->blocksRaycasts;
      // Only noted here, so that the other groups on the same object still count before the walk
      // ends.
      if (cg->ignoreParentGroups) stop = true;
    }
    if (stop) break;
  }
  return s;
}

// --- controls ----------------------------------------------------------------

bool Selectable::isInteractableInHierarchy() const {
  return interactable && enabled() && gameObject().activeInHierarchy() && groupStateOf(gameObject()).interactable;
}

void Button::invokeClick() {
  invokeBindings(onClick, *this, "click");
  for (std::size_t i = 0; i < clickListeners_.size(); ++i) {
    // The copy keeps the function alive if a listener adds another and the vector reallocates. The
    // size is read on each pass, so the added one runs within the same click.
    auto f = clickListeners_[i];
    guarded(this, "click", f);
  }
}

bool Button::pointerClick() {
  if (!isInteractableInHierarchy()) return false;
  invokeClick();
  return true;
}

bool Button::pointerDown() {
  if (!isInteractableInHierarchy()) return false;
  // Set before the actions run: if one of them disables the button, onDisable clears the flag, and
  // setting it afterwards would leave the button stuck as pressed.
  pressed_ = true;
  invokeBindings(onPointerDown, *this, "press");
  return true;
}

bool Button::pointerUp() {
  // Interactability is not asked here, so a press that was received is still released after the
  // button is locked. Disabling the button clears the flag, and then no release actions run.
  if (!pressed_) return false;
  // Cleared first, so that a second release from within the actions returns false.
  pressed_ = false;
  invokeBindings(onPointerUp, *this, "release");
  return true;
}

void Button::reflect(TypeBuilder<Button>& t) {
  // Press leads to invokeClick and not to pointerClick, so a binding can press a button that
  // touches cannot.
  t.field<bool>("interactable", &Button::interactable)
      .field("onClick", &Button::onClick)
      .field("onPointerDown", &Button::onPointerDown)
      .field("onPointerUp", &Button::onPointerUp)
      .op("Press", &Button::invokeClick);
}

float Slider::constrain(float v) const {
  if (std::isnan(v)) v = min_;
  // The two ends are set one at a time and may cross: a minimum of 10 set while the maximum is
  // still 1 gives the range 1..10 here.
  const float lo = std::min(min_, max_);
  const float hi = std::max(min_, max_);
  v = std::clamp(v, lo, hi);
  if (whole_) v = std::round(v);
  return v;
}

float Slider::normalizedValue() const {
  // An empty range would divide by zero.
  if (max_ == min_) return 0.0f;
  return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::setValue(float v) {
  const float next = constrain(v);
  // Compared after constraining, so a move past the end or within one whole number runs nothing:
  // with whole numbers on, 3.2 at a value of 3 is no change.
  if (next == value_) return;
  value_ = next;
  // Bindings get the value as it was set here; listeners read value_ again, so they see a change
  // made by an action before them.
  const Value arg(value_);
  invokeBindings(onValueChanged, *this, "value-changed", &arg);
  for (std::size_t i = 0; i < listeners_.size(); ++i) {
    auto f = listeners_[i];
    const float now = value_;
    guarded(this, "value-changed", [&] { f(now); });
  }
}

// In a range of 10..20, 0.25 becomes 12.5, which setValue rounds to 13 when whole numbers are on.
void Slider::setNormalizedValue(float n) { setValue(min_ + (max_ - min_) * std::clamp(n, 0.0f, 1.0f)); }

void Slider::setMinValue(float v) {
  min_ = v;
  // Pulls the value along: at 0 in a range of 0..5, a new minimum of 2 moves it to 2.
  value_ = constrain(value_);
}

void Slider::setMaxValue(float v) {
  max_ = v;
  value_ = constrain(value_);
}

void Slider::setWholeNumbers(bool on) {
  whole_ = on;
  value_ = constrain(value_);
}

void Slider::reflect(TypeBuilder<Slider>& t) {
  // The SetValue operation runs the changed actions, while writing the value property does not.
  t.field<bool>("interactable", &Slider::interactable)
      .field("direction", &Slider::direction)
      .property("minValue", &Slider::minValue, &Slider::setMinValue)
      .property("maxValue", &Slider::maxValue, &Slider::setMaxValue)
      .property("wholeNumbers", &Slider::wholeNumbers, &Slider::setWholeNumbers)
      // Content sets the starting value; that is not a change a player made.
      .property("value", &Slider::value, &Slider::setValueWithoutNotify)
      .field("onValueChanged", &Slider::onValueChanged)
      .op("SetValue", &Slider::SetValueOp);
}

void Scrollbar::setValue(float v) {
  if (std::isnan(v)) v = 0.0f;
  const float next = std::clamp(v, 0.0f, 1.0f);
  // This also ends feedback loops: the new value is stored before the actions run, so an action
  // that sets the same value again stops here.
  if (next == value_) return;
  value_ = next;
  const Value arg(value_);
  invokeBindings(onValueChanged, *this, "value-changed", &arg);
  for (std::size_t i = 0; i < listeners_.size(); ++i) {
    auto f = listeners_[i];
    const float now = value_;
    guarded(this, "value-changed", [&] { f(now); });
  }
}

void Scrollbar::setValueWithoutNotify(float v) {
  if (std::isnan(v)) v = 0.0f;
  value_ = std::clamp(v, 0.0f, 1.0f);
}

void Scrollbar::setSize(float s) {
  if (std::isnan(s)) s = 0.0f;
  size_ = std::clamp(s, 0.0f, 1.0f);
}

void Scrollbar::reflect(TypeBuilder<Scrollbar>& t) {
  // size has no silent twin, since setSize runs no actions.
  t.field<bool>("interactable", &Scrollbar::interactable)
      .field("direction", &Scrollbar::direction)
      .property("value", &Scrollbar::value, &Scrollbar::setValueWithoutNotify)
      .property("size", &Scrollbar::size, &Scrollbar::setSize)
      .field("onValueChanged", &Scrollbar::onValueChanged);
}

void EventTrigger::reflect(TypeBuilder<EventTrigger>& t) {
  t.field("onPointerDown", &EventTrigger::onPointerDown)
      .field("onPointerUp", &EventTrigger::onPointerUp)
      .field("onPointerClick", &EventTrigger::onPointerClick)
      .field("onBeginDrag", &EventTrigger::onBeginDrag)
      .field("onEndDrag", &EventTrigger::onEndDrag);
}

// The bases Selectable and Graphic are not added; the concrete types register the inherited fields
// themselves.
void registerUiTypes(TypeRegistry& registry) {
  registry.add<EventTrigger>();
  registry.add<Canvas>();
  registry.add<RectTransform>();
  registry.add<Text>();
  registry.add<Image>();
  registry.add<Button>();
  registry.add<Slider>();
  registry.add<Scrollbar>();
  registry.add<CanvasGroup>();
}

}  // namespace lh
