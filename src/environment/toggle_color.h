/*
 * Declares a component with two separate toggles, one driving an animator parameter and one
 * choosing the image colour, each with its own reset. The four operations are registered in
 * reflect beside the two colours, while the toggle states are not.
 */
#pragma once
// A UI element that toggles an animation flag and switches between two colours.
#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/TypeRegistry.h"

namespace lh {

class toggle_color : public Behaviour {
  LH_COMPONENT(toggle_color)

 public:
  // --- settings
  Color color1{1.0f};
  Color color2{1.0f};
  // --- state
  bool changeColor = false;
  // True while color2 is the chosen colour. It starts false, so the first modify_color paints
  // color2.
  bool modifyColor = false;

  // Has to match the name of the bool parameter in the object's animation controller.
  static constexpr const char* kChangeParameter = "isChange";

  void color_change();
  void modify_color();
  void reset_color();
  void reset_anim();

  static void reflect(TypeBuilder<toggle_color>& t) {
    t.field(LH_FIELD(toggle_color, color1))
        .field(LH_FIELD(toggle_color, color2))
        .op(LH_OP(toggle_color, color_change))
        .op(LH_OP(toggle_color, modify_color))
        .op(LH_OP(toggle_color, reset_color))
        .op(LH_OP(toggle_color, reset_anim));
  }

 private:
  void setIsChange(bool on);
  void paint(const Color& c);
};

}  // namespace lh
