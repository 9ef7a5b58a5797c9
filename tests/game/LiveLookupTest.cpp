// How a folder below reaches a behaviour of a folder above: the live one that
// implements the lower folder's interface, or the component of a given name.
#include <gtest/gtest.h>

#include "game/LiveLookup.h"
#include "platform/Behaviour.h"
#include "platform/Engine.h"
#include "platform/TypeRegistry.h"
#include "support/Fixture.h"

namespace lh::test {
namespace {

class Greeter {
 public:
  virtual int greet() = 0;

 protected:
  // Protected and not virtual: nobody can delete a behaviour through this interface, so a lookup
  // result is only borrowed.
  ~Greeter() = default;
};

// Joins the engine's base class and the plain interface, which is what lets a lookup among
// behaviours return a Greeter.
class Upstairs : public Behaviour, public Greeter {
  LH_COMPONENT(Upstairs)

 public:
  // Returned by greet, so a test can tell which object a lookup chose.
  int id = 0;
  int greet() override { return id; }
  static void reflect(TypeBuilder<Upstairs>&) {}
};

class Bystander : public Behaviour {
  LH_COMPONENT(Bystander)

 public:
  static void reflect(TypeBuilder<Bystander>&) {}
};

Upstairs& place(Fixture& f, const std::string& name, int id) {
  Upstairs& u = f.object(name).addComponent<Upstairs>();
  u.id = id;
  return u;
}

TEST(LiveLookupTest, TheLiveImplementationIsFoundAndAHiddenOneOnlyWhenThereIsNoOther) {
  Fixture f;
  // A behaviour without the interface must not be taken for one, so the lookup returns null.
  f.object("Nobody").addComponent<Bystander>();
  EXPECT_EQ(game::findLive<Greeter>(f.engine()), nullptr);

  Upstairs& hidden = place(f, "Hidden", 1);
  hidden.gameObject().setActive(false);
  ASSERT_NE(game::findLive<Greeter>(f.engine()), nullptr);
  EXPECT_EQ(game::findLive<Greeter>(f.engine())->greet(), 1) << "a hidden one counts when alone";

  place(f, "Live", 2);
  EXPECT_EQ(game::findLive<Greeter>(f.engine())->greet(), 2) << "a live one wins over a hidden one";

  // This destroys the live object with id 2, as the later result of 1 shows. The step gives the
  // engine a frame to complete the removal.
  f.engine().destroy(f.engine().findObjectOfType<Upstairs>()->gameObject());
  f.step();
  ASSERT_NE(game::findLive<Greeter>(f.engine()), nullptr);
  EXPECT_EQ(game::findLive<Greeter>(f.engine())->greet(), 1) << "a destroyed one is never found";
}

TEST(LiveLookupTest, AComponentIsFoundByTheNameItIsRegisteredUnder) {
  Fixture f;
  GameObject& go = f.object("Walker");
  go.addComponent<Bystander>();
  Upstairs& u = go.addComponent<Upstairs>();
  EXPECT_EQ(game::componentNamed(go, "Upstairs"), &u);
  // A name that the object does not carry gives null, as does an object without added components
  // below.
  EXPECT_EQ(game::componentNamed(go, "Passenger"), nullptr);
  EXPECT_EQ(game::componentNamed(f.object("Empty"), "Upstairs"), nullptr);
}

}  // namespace
}  // namespace lh::test
