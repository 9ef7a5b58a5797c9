#pragma once
// What a gameplay controller's light and sound buttons ask of the player's
// truck. The truck's light controller lives in the vehicle folder, above this
// one, and each mode's controller says which one its buttons reach.
namespace lh {

class TruckLights {
 public:
  virtual void leftIndOn() = 0;
  virtual void rightIndOn() = 0;
  virtual void doubleIndicators() = 0;
  virtual void frontLightsToggle() = 0;
  virtual void playReverseSound() = 0;
  virtual void playBrakeSound() = 0;
  virtual void playWiperSound() = 0;
  virtual void playHornSound() = 0;
  virtual void playRadioChatter() = 0;

 protected:
  ~TruckLights() = default;
};

}  // namespace lh
