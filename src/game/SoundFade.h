#pragma once
// A sound that swells in as it starts (the destinations' winning sound).
namespace lh {

class AudioSource;

// Plays the sound while its volume rises to full over `seconds`; at full
// volume at once when the scene has no tweens.
void playFadingIn(AudioSource& sound, float seconds);

}  // namespace lh
