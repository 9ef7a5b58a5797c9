/*
 * Polls the device's local hour every update and maps it to a day, evening or night mode. When the
 * mode differs from the current one, apply records it and passes it on to the scene's
 * SkyboxChanger.
 */
#include "environment/RealWorldTimeExample.h"

#include "environment/SkyboxChanger.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace lh {

void RealWorldTimeExample::update() {
  // With the default hours, 17 is still day, 18 to 20 are evening, and 21 to 23 are night.
  const int h = engine().device().localTime().hour;
  // Hours before the day starts match nothing: the night look carries on past midnight.
  if (h >= dayStartHour && h < eveningStartHour) {
    if (currentGameMode != GameMode::Day) apply(GameMode::Day);
  } else if (h >= eveningStartHour && h < nightStartHour) {
    if (currentGameMode != GameMode::Evening) apply(GameMode::Evening);
  } else if (h >= nightStartHour) {
    if (currentGameMode != GameMode::Night) apply(GameMode::Night);
  }
}

void RealWorldTimeExample::apply(GameMode mode) {
  // Stored first, so the next update sees this mode as current and apply runs once per change,
  // even when no SkyboxChanger is found.
  currentGameMode = mode;
  SkyboxChanger* sky = SkyboxChanger::instance.get();
  switch (mode) {
    case GameMode::Day: Log::error("Setting Day Mode"); break;
    case GameMode::Evening: Log::error("Setting Evening Mode"); break;
    case GameMode::Night: Log::error("Setting Night Mode"); break;
    case GameMode::None: return;
  }
  if (!sky) {
    Log::error("RealWorldTimeExample on '" + gameObject().path() + "': no SkyboxChanger in the scene");
    return;
  }
  switch (mode) {
    case GameMode::Day: sky->setDayMode(); break;
    case GameMode::Evening: sky->setEveningMode(); break;
    case GameMode::Night: sky->setNightMode(); break;
    case GameMode::None: break;
  }
}

}  // namespace lh
