#include "platform/traffic/TrafficSystem.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/physics/PhysicsWorld.h"

namespace lh {

namespace {
constexpr float kKmh = 1.0f / 3.6f;
constexpr float kEmergencyBraking = 8.0f;  // m/s²; a car that cannot stop this hard runs the light
constexpr float kJoinLookout = 30.0f;    // metres before a join at which cars give way to each other
constexpr float kLookAheadEvery = 5;       // steps between a car's look-ahead rays
}  // namespace

void TrafficSystem::startTraffic() {
  if (started_) return;
  started_ = true;
  lanes_.clear();
  for (TrafficLane* l : engine_.findObjectsOfType<TrafficLane>())
    if (l->build()) lanes_.emplace_back(l);
  for (std::size_t i = 0; i < lanes_.size(); ++i) lanes_[i]->trafficIndex_ = static_cast<int>(i);
  for (const auto& h : lanes_) {
    TrafficLane& l = *h;
    bool leads = false;
    for (const auto& n : l.next)
      if (TrafficLane* t = n.get(); t && t->length() > 0.0f) leads = true;
    if (!leads) Log::error("traffic lane '" + l.gameObject().path() + "' leads nowhere; cars reaching its end start again elsewhere");
  }
  stops_.clear();
  for (TrafficStop* s : engine_.findObjectsOfType<TrafficStop>()) {
    TrafficLane* l = s->lane.get();
    if (!l || l->length() <= 0.0f) {
      Log::error("traffic stop '" + s->gameObject().path() + "' is on no lane that cars drive");
      continue;
    }
    if (s->distance < 0.0f) s->distance = l->project(s->transform().position());
    stops_.emplace_back(s);
  }
  if (lanes_.empty()) {
    Log::warning("traffic started with no lane to drive on");
    return;
  }

  // Cars already in the scene join on their lanes.
  for (TrafficCar* c : engine_.findObjectsOfType<TrafficCar>()) {
    if (c->lane.get() && c->lane->length() > 0.0f) {
      cars_.emplace_back(c);
      chooseNext(*c);
    }
  }
  float total = 0.0f;
  for (const auto& h : lanes_) total += h->length();
  const float carLength = 4.5f;
  const float spacing = std::max(total / static_cast<float>(std::max(1, carCount)), carLength + 4.0f);
  int made = 0;
  float offset = spacing * 0.5f;
  for (const auto& h : lanes_) {
    TrafficLane& l = *h;
    for (; offset < l.length() && made < carCount; offset += spacing) {
      const Vec3 p = l.pointAt(offset);
      GameObject* go = makeCar(made, Pose{p, kIdentity});
      TrafficCar* car = go ? go->getComponent<TrafficCar>() : nullptr;
      if (!car) break;
      car->lane = Handle<TrafficLane>(&l);
      car->distance = offset;
      car->speed = 0.0f;
      chooseNext(*car);
      place(*car);
      cars_.emplace_back(car);
      ++made;
    }
    offset -= l.length();
  }
  if (made < carCount)
    Log::warning("traffic: only " + std::to_string(made) + " of " + std::to_string(carCount) + " cars fit on the roads");
  rebuildIndex();
}

void TrafficSystem::stopTraffic() { started_ = false; }

GameObject* TrafficSystem::makeCar(int index, const Pose& pose) {
  if (!carTemplate.empty()) {
    GameObject* go = engine_.instantiate(carTemplate, pose);
    if (!go) return nullptr;
    if (!go->getComponent<TrafficCar>()) {
      Log::error("traffic car template '" + carTemplate + "' has no TrafficCar");
      engine_.destroy(*go);
      return nullptr;
    }
    go->setTag("TrafficCar");
    return go;
  }
  GameObject& go = engine_.createObject("TrafficCar" + std::to_string(index));
  go.setTag("TrafficCar");
  go.transform().setPositionAndRotation(pose.position, pose.rotation);
  auto& rb = go.addComponent<Rigidbody>();
  rb.setKinematic(true);
  rb.setMass(1200.0f);
  auto& box = go.addComponent<BoxCollider>();
  box.setCenter(Vec3(0.0f, 0.75f, 0.0f));
  box.setSize(Vec3(1.9f, 1.5f, 4.5f));
  go.addComponent<TrafficCar>();
  return &go;
}

std::vector<TrafficCar*> TrafficSystem::cars() const {
  std::vector<TrafficCar*> out;
  for (const auto& h : cars_)
    if (TrafficCar* c = h.get()) out.push_back(c);
  return out;
}

void TrafficSystem::chooseNext(TrafficCar& car) {
  car.nextLane_.reset();
  TrafficLane* l = car.lane.get();
  if (!l) return;
  std::vector<TrafficLane*> options;
  for (const auto& n : l->next)
    if (TrafficLane* t = n.get(); t && t->length() > 0.0f) options.push_back(t);
  if (!options.empty()) car.nextLane_ = Handle<TrafficLane>(options[static_cast<std::size_t>(engine_.random().range(0, static_cast<int>(options.size())))]);
}

int TrafficSystem::laneIndexOf(const TrafficLane* lane) const {
  if (!lane) return -1;
  // A lane made later may carry an index from another run or a copied lane:
  // the handle says whether the entry is this very lane.
  const int i = lane->trafficIndex_;
  if (i < 0 || static_cast<std::size_t>(i) >= lanes_.size() || lanes_[static_cast<std::size_t>(i)].get() != lane) return -1;
  return i;
}

void TrafficSystem::rebuildIndex() {
  std::erase_if(cars_, [](const Handle<TrafficCar>& h) { return h.isEmpty(); });
  // Most lanes are empty: only the ones that held cars are cleared and sorted,
  // and the lists keep their storage from step to step.
  if (onLane_.size() != lanes_.size()) {
    onLane_.assign(lanes_.size(), {});
    occupied_.clear();
  }
  for (const std::size_t i : occupied_) onLane_[i].clear();
  occupied_.clear();
  if (joining_.size() != lanes_.size()) {
    joining_.assign(lanes_.size(), {});
    joined_.clear();
  }
  for (const std::size_t i : joined_) joining_[i].clear();
  joined_.clear();
  ++indexStamp_;
  for (const auto& h : cars_) {
    TrafficCar& c = *h;
    const int n = laneIndexOf(c.nextLane_.get());
    const int i = laneIndexOf(c.lane.get());
    c.laneSlot_ = i;
    c.nextSlot_ = n;
    c.indexStamp_ = indexStamp_;
    if (n >= 0) {
      auto& list = joining_[static_cast<std::size_t>(n)];
      if (list.empty()) joined_.push_back(static_cast<std::size_t>(n));
      list.push_back(&c);
    }
    if (i < 0) continue;
    auto& list = onLane_[static_cast<std::size_t>(i)];
    if (list.empty()) occupied_.push_back(static_cast<std::size_t>(i));
    list.push_back(&c);
  }
  for (const std::size_t i : occupied_) {
    auto& v = onLane_[i];
    if (v.size() > 1)
      std::sort(v.begin(), v.end(), [](const TrafficCar* a, const TrafficCar* b) { return a->distance < b->distance; });
  }
  // Stops may be told another lane or go at any time: sorted again each step.
  if (stopsOn_.size() != lanes_.size()) {
    stopsOn_.assign(lanes_.size(), {});
    stopped_.clear();
  }
  for (const std::size_t i : stopped_) stopsOn_[i].clear();
  stopped_.clear();
  strayStops_.clear();
  for (const auto& sh : stops_) {
    const TrafficStop* s = sh.get();
    if (!s) continue;
    const int i = laneIndexOf(s->lane.get());
    if (i >= 0) {
      auto& list = stopsOn_[static_cast<std::size_t>(i)];
      if (list.empty()) stopped_.push_back(static_cast<std::size_t>(i));
      list.push_back(s);
    } else if (s->lane.get()) {
      strayStops_.push_back(s);
    }
  }
}

TrafficSystem::Obstacle TrafficSystem::findObstacle(const TrafficCar& car) const {
  Obstacle best{1e9f, 0.0f};
  const TrafficLane* lane = car.lane.get();
  if (!lane) return best;
  const float front = car.distance + car.length * 0.5f;
  auto consider = [&](float gap, float speed) {
    if (gap < best.gap) best = {gap, speed};
  };
  // Cars on this lane and the next two, stops on this lane and the next.
  const TrafficLane* l = lane;
  float base = 0.0f;  // distance from this lane's start to l's start
  // The car's own lane and the next were placed in the lanes' lists by the
  // last rebuild when it held this car: no need to look them up again.
  const bool slotted = car.indexStamp_ == indexStamp_;
  for (int depth = 0; depth < 3 && l; ++depth) {
    const int li = slotted && depth == 0 ? car.laneSlot_ : slotted && depth == 1 ? car.nextSlot_ : laneIndexOf(l);
    if (li >= 0) {
      for (const TrafficCar* o : onLane_[static_cast<std::size_t>(li)]) {
        if (o == &car) continue;
        const float oBack = base + o->distance - o->length * 0.5f;
        if (depth == 0 && o->distance <= car.distance) continue;
        consider(oBack - front, o->speed);
        break;  // the nearest one ahead on this lane is enough
      }
    }
    if (depth < 2) {
      auto stopAt = [&](const TrafficStop* s) {
        if (!s->isRed || s->lane.get() != l) return;
        const float gap = base + s->distance - front;
        if (gap < -0.5f) return;  // already over the line
        if (car.speed * car.speed / (2.0f * kEmergencyBraking) > gap + 0.5f && gap < 20.0f) return;  // too late to stop
        consider(gap, 0.0f);
      };
      for (const TrafficStop* s : li >= 0 ? stopsOn_[static_cast<std::size_t>(li)] : strayStops_) stopAt(s);
    }
    if (best.gap < 1e8f && best.gap < base) break;
    base += l->length();
    if (depth == 0) {
      l = car.nextLane_.get();
    } else {
      const TrafficLane* n = nullptr;
      for (const auto& h : l->next)
        if (h.get() && h->length() > 0.0f) {
          n = h.get();
          break;
        }
      l = n;
    }
  }
  // Two lanes joining: the car nearer the join goes first.
  const float remain = lane->length() - car.distance;
  if (const TrafficLane* nl = car.nextLane_.get(); nl && remain <= kJoinLookout) {
    auto giveWay = [&](const TrafficCar* o) {
      if (!o || o == &car || o->lane.get() == lane || o->nextLane_.get() != nl || !o->lane.get()) return;
      const float oRemain = o->lane->length() - o->distance;
      if (oRemain >= remain) return;
      consider(remain - oRemain - (o->length + car.length) * 0.5f, o->speed);
    };
    if (const int ni = !deciding_ ? -1 : slotted ? car.nextSlot_ : laneIndexOf(nl); ni >= 0) {
      for (const TrafficCar* o : joining_[static_cast<std::size_t>(ni)]) giveWay(o);
    } else {
      for (const auto& h : cars_) giveWay(h.get());
    }
  }
  if (car.obstacle_ >= 0.0f) consider(car.obstacle_, 0.0f);
  return best;
}

float TrafficSystem::gapAhead(const TrafficCar& car) {
  rebuildIndex();
  return findObstacle(car).gap;
}

void TrafficSystem::place(TrafficCar& car) {
  const TrafficLane* l = car.lane.get();
  if (!l) return;
  // Heading from a little behind to a little ahead smooths the corners.
  const TrafficLane::Around around = l->pointsAround(car.distance, 1.5f);
  const Vec3 p = around.at;
  Vec3 dir = around.ahead - around.behind;
  if (glm::length(dir) < 1e-4f) dir = l->directionAt(car.distance);
  Transform& t = car.transform();
  t.setPosition(p);
  t.lookAt(p + dir);
  car.placedVersion_ = t.version();
}

void TrafficSystem::fixedStep(float dt) {
  if (!started_ || lanes_.empty()) return;
  // A car that code moved (a crash volume taking it out of play) leaves the traffic.
  std::erase_if(cars_, [](const Handle<TrafficCar>& h) {
    const TrafficCar* c = h.get();
    return c && c->placedVersion_ != 0 && c->transform().version() != c->placedVersion_;
  });
  rebuildIndex();
  // The joining lists hold only while no car has moved on: cleared however the loop ends.
  deciding_ = true;
  struct EndDecisions {
    bool& flag;
    ~EndDecisions() { flag = false; }
  } endDecisions{deciding_};
  PhysicsWorld* physics = lookAhead ? engine_.module<PhysicsWorld>() : nullptr;
  // The cars move after every car has looked, so their rays can share one sync.
  std::optional<PhysicsWorld::QueryBatch> batch;
  if (physics) batch.emplace(*physics);
  struct Move {
    TrafficCar* car;
    float advance;
  };
  std::vector<Move> moves;
  moves.reserve(cars_.size());
  // Every car decides from the same snapshot, then all move.
  for (const auto& h : cars_) {
    TrafficCar& c = *h;
    const TrafficLane* lane = c.lane.get();
    if (!lane || !c.gameObject().activeInHierarchy()) continue;
    if (physics && ++c.lookTimer_ >= kLookAheadEvery) {
      c.lookTimer_ = 0;
      c.obstacle_ = -1.0f;
      const float reach = c.speed * c.speed / (2.0f * c.braking) + c.minGap + 8.0f;
      const Vec3 fwd = c.transform().forward();
      const Vec3 from = c.transform().position() + Vec3(0, 0.8f, 0) + fwd * (c.length * 0.5f + 0.05f);
      if (auto hit = physics->raycast(from, fwd, reach)) {
        const GameObject* other = hit->rigidbody ? &hit->rigidbody->gameObject() : nullptr;
        // Other traffic is handled by the lanes; bodies such as the player's truck are not.
        if (other && !other->compareTag("TrafficCar") && !other->getComponent<TrafficCar>()) c.obstacle_ = hit->distance;
      }
    }
    const Obstacle o = findObstacle(c);
    const float v0 = std::min(c.maxSpeed, lane->speedLimit) * kKmh;
    const float v = c.speed;
    const float a = std::max(0.1f, c.acceleration), b = std::max(0.1f, c.braking);
    // Intelligent-driver model: free-road term minus the interaction term.
    const float wanted = c.minGap + v * c.timeHeadway + v * (v - o.speed) / (2.0f * std::sqrt(a * b));
    const float gap = std::max(o.gap, 0.05f);
    // A car told to go nowhere (a limit of 0) just stands.
    float acc = v0 > 0.1f ? a * (1.0f - std::pow(v / v0, 4.0f)) : -b;
    if (o.gap < 1e8f) acc -= a * (std::max(wanted, 0.0f) / gap) * (std::max(wanted, 0.0f) / gap);
    acc = std::max(acc, -kEmergencyBraking);
    float nv = std::max(0.0f, v + acc * dt);
    // Never close the last half metre, whatever the model says.
    const float room = std::max(0.0f, o.gap - 0.5f);
    float adv = std::min(nv * dt, room);
    if (adv < nv * dt) nv = adv / dt;
    c.speed = nv;
    moves.push_back({&c, adv});
  }
  batch.reset();
  deciding_ = false;
  ++indexStamp_;  // cars change lanes from here on: their slots go stale
  for (const Move& m : moves) {
    TrafficCar& c = *m.car;
    c.distance += m.advance;
    c.odometer += m.advance;
    if (c.obstacle_ >= 0.0f) c.obstacle_ = std::max(0.0f, c.obstacle_ - m.advance);
    while (c.lane.get() && c.distance > c.lane->length()) {
      TrafficLane* n = c.nextLane_.get();
      if (!n) {
        // A dead end: start again at the beginning of the first lane with room.
        c.distance = c.lane->length();
        c.speed = 0.0f;
        for (const auto& h : lanes_) {
          bool free = true;
          for (const auto& oh : cars_)
            if (const TrafficCar* o = oh.get(); o && o != &c && o->lane.get() == h.get() && o->distance < c.length + c.minGap * 2.0f) free = false;
          if (free) {
            c.lane = h;
            c.distance = 0.0f;
            break;
          }
        }
        chooseNext(c);
        break;
      }
      c.distance -= c.lane->length();
      c.lane = Handle<TrafficLane>(n);
      chooseNext(c);
    }
    place(c);
  }
}

void TrafficSystem::endFrame() {
  std::erase_if(cars_, [](const Handle<TrafficCar>& h) { return h.isEmpty(); });
  // The scene that held the roads is gone: the next scene starts its own traffic.
  if (started_ && std::none_of(lanes_.begin(), lanes_.end(), [](const Handle<TrafficLane>& l) { return !l.isEmpty(); })) {
    started_ = false;
    lanes_.clear();
    stops_.clear();
    stopsOn_.clear();
    stopped_.clear();
    strayStops_.clear();
    cars_.clear();
    onLane_.clear();
    occupied_.clear();
    joining_.clear();
    joined_.clear();
  }
}

void TrafficSettings::awake() {
  if (auto* t = engine().module<TrafficSystem>()) {
    t->carCount = carCount;
    t->carTemplate = carTemplate;
  }
}

void TrafficSettings::StartTraffic() {
  if (auto* t = engine().module<TrafficSystem>()) t->startTraffic();
  else Log::error("TrafficSettings on '" + gameObject().path() + "': the traffic system is not installed");
}

void installTraffic(Engine& engine) {
  installPhysics(engine);
  if (!engine.module<TrafficSystem>()) engine.addModule(std::make_unique<TrafficSystem>(engine));
}

void registerTrafficTypes(TypeRegistry& registry) {
  registry.add<TrafficLane>();
  registry.add<TrafficStop>();
  registry.add<TrafficCar>();
  registry.add<TrafficSettings>();
}

}  // namespace lh
