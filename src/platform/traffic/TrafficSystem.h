#pragma once
// The AI traffic: started once per scene, it places cars on the road graph
// and moves them every physics step. Cars only move once started.
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/EngineModule.h"
#include "platform/TypeRegistry.h"
#include "platform/traffic/TrafficCar.h"

namespace lh {

class Engine;
class TypeRegistry;

class TrafficSystem final : public EngineModule {
 public:
  explicit TrafficSystem(Engine& engine) : engine_(engine) {}

  // Settings.
  int carCount = 20;
  std::string carTemplate;  // template to copy for each car; empty: a plain box car
  bool lookAhead = true;    // cars brake for bodies in their way (the player's truck)

  void startTraffic();
  void stopTraffic();
  bool started() const { return started_; }
  std::vector<TrafficCar*> cars() const;
  // Free road ahead of the car: to the next car or red stop, bumper to bumper.
  // Asked between steps, so the lanes' lists are rebuilt first: a car
  // destroyed since the last step is never read.
  float gapAhead(const TrafficCar& car);

  void fixedStep(float dt) override;
  void endFrame() override;

 private:
  struct Obstacle {
    float gap;
    float speed;
  };
  GameObject* makeCar(int index, const Pose& pose);
  void chooseNext(TrafficCar& car);
  Obstacle findObstacle(const TrafficCar& car) const;
  void place(TrafficCar& car);
  void rebuildIndex();
  int laneIndexOf(const TrafficLane* lane) const;  // -1 when not one of lanes_

  Engine& engine_;
  bool started_ = false;
  std::vector<Handle<TrafficLane>> lanes_;
  std::vector<Handle<TrafficCar>> cars_;
  std::vector<Handle<TrafficStop>> stops_;
  // Per lane (by index in lanes_): the stops on it, in the order of stops_;
  // strayStops_ the ones on lanes outside lanes_. Sorted afresh every step.
  std::vector<std::vector<const TrafficStop*>> stopsOn_;
  std::vector<const TrafficStop*> strayStops_;
  std::vector<std::size_t> stopped_;  // the lanes stopsOn_ holds stops for
  // Per lane (by index in lanes_): the cars on it, ordered by distance.
  std::vector<std::vector<TrafficCar*>> onLane_;
  std::vector<std::size_t> occupied_;  // the lanes onLane_ holds cars for
  // Per lane: the cars (in the order of cars_) heading onto it next, for the
  // give-way at joins; only while the cars decide, as they pick new lanes
  // when they move.
  std::vector<std::vector<const TrafficCar*>> joining_;
  std::vector<std::size_t> joined_;  // the lanes joining_ holds cars for
  bool deciding_ = false;
  // Counts the rebuilds of the lanes' lists; a car's lane slots are from the
  // rebuild of this number, or stale.
  std::uint64_t indexStamp_ = 0;
};

// Scene settings for the traffic system; also lets content start it by name.
class TrafficSettings final : public Behaviour {
  LH_COMPONENT(TrafficSettings)

 public:
  int carCount = 20;
  std::string carTemplate;

  static void reflect(TypeBuilder<TrafficSettings>& t) {
    t.field("carCount", &TrafficSettings::carCount)
        .field("carTemplate", &TrafficSettings::carTemplate)
        .op("StartTraffic", &TrafficSettings::StartTraffic);
  }
  void awake() override;
  void StartTraffic();
};

void installTraffic(Engine& engine);
void registerTrafficTypes(TypeRegistry& registry);

}  // namespace lh
