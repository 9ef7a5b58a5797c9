#pragma once
// Every sound the game names, made by small synthesizers rather than shipped
// as recordings. A clip is made the first time it is asked for, so start-up
// costs nothing; clips are never freed while the library lives.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace lh {

class ClipLibrary {
 public:
  static constexpr int kSampleRate = 22050;

  ClipLibrary();

  // The clip, or nullptr when no clip of that name exists.
  std::shared_ptr<const AudioClip> get(std::string_view name);
  bool has(std::string_view name) const;
  // Adds or replaces a clip.
  void add(AudioClip clip);
  // Every name the library can make or holds.
  std::vector<std::string> names() const;
  // Off where nothing mixes the sound (headless runs): clips made from then
  // on have their length but no sound.
  void setMakeSound(bool on) { makeSound_ = on; }

 private:
  std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> made_;
  std::map<std::string, std::function<AudioClip(bool sound)>, std::less<>> recipes_;
  bool makeSound_ = true;
};

}  // namespace lh
