/*
 * Keeps two independent on/off states and pushes each to a component on the same object:
 * changeColor to the Animator, modifyColor to the Image. The public operations change the state
 * first and then call setIsChange or paint, so the state moves on even when the component is
 * missing and only an error is logged.
 */
#include "environment/toggle_color.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Image.h"

namespace lh {

void toggle_color::setIsChange(bool on) {
  if (Animator* a = gameObject().getComponent<Animator>()) a->setBool(kChangeParameter, on);
  else Log::error(gameObject().path() + " (toggle_color): has no animation controller for \"isChange\"");
}

void toggle_color::paint(const Color& c) {
  if (Image* img = gameObject().getComponent<Image>()) img->color = c;
  else Log::error(gameObject().path() + " (toggle_color): has no image to colour");
}

void toggle_color::color_change() {
  changeColor = !changeColor;
  setIsChange(changeColor);
}

void toggle_color::modify_color() {
  modifyColor = !modifyColor;
  paint(modifyColor ? color2 : color1);
}

void toggle_color::reset_color() {
  modifyColor = false;
  paint(color1);
}

void toggle_color::reset_anim() {
  changeColor = false;
  setIsChange(false);
}

}  // namespace lh
