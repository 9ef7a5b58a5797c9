/*
 * Drives a horn button through one press and release by calling its operations by name, and reads
 * the looping audio source on a separate truck object to see whether it sounds.
 */
#include <gtest/gtest.h>

#include "environment/EnvironmentTypes.h"
#include "environment/SoundController.h"
#include "platform/audio/AudioSystem.h"
#include "platform/fx/OperationCall.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

TEST(SoundControllerTest, TheHornSoundsWhileTheButtonIsHeld) {
  Fixture f;
  installAudio(f.engine());
  registerAudioTypes(f.engine().types());
  registerEnvironmentTypes(f.engine().types());
  GameObject& truck = f.object("Truck");
  auto& horn = truck.addComponent<AudioSource>();
  horn.playOnAwake = false;
  horn.loop = true;
  horn.clip = "horn";
  GameObject& button = f.object("HornButton");
  button.addComponent<SoundController>().hornAudioSource = &horn;
  // This frame runs before any press, so the silence checked next shows that start-up alone does
  // not sound the horn.
  f.step();
  EXPECT_FALSE(horn.isPlaying());
  ASSERT_TRUE(callOperation(button, "StartHorn", "", "test"));
  f.step();
  EXPECT_TRUE(horn.isPlaying());
  ASSERT_TRUE(callOperation(button, "StopHorn", "", "test"));
  f.step();
  EXPECT_FALSE(horn.isPlaying());
}

}  // namespace
}  // namespace lh::test
