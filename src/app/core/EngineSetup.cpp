/*
 * Sets up one Engine by running each package's installer on it in turn; the caller's SdkConfig
 * reaches only the SDK installer.
 */
#include "app/core/EngineSetup.h"

#include "platform/anim/AnimationSystem.h"
#include "platform/audio/AudioSystem.h"
#include "platform/camera/CameraSystem.h"
#include "platform/fx/FxSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/sdk/SdkServices.h"
#include "platform/traffic/TrafficSystem.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/UiSystem.h"
#include "platform/vehicle/VehicleRegistry.h"

namespace lh {

// ensurePlatformPackages makes sure the component types are registered before it calls this.
void installStandardModules(Engine& engine, const SdkConfig& sdk) {
  installPhysics(engine);
  installVehicle(engine);
  installTraffic(engine);
  installUi(engine);
  installTweens(engine);
  installAnimation(engine);
  installCameras(engine);
  installFx(engine);
  installAudio(engine);
  installSdk(engine, sdk);
}

}  // namespace lh
