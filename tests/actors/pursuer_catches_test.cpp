// Police that reach a player who drives in tight circles keep driving into
// it: three placed police cars at the pursuit speed touch a circling target
// again and again instead of orbiting inside its circle. The circles are
// those of cars holding one arrow key at the mall.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "actors/pursuit_test_support.h"
#include "platform/physics/collision.h"

namespace zuvo::test {
namespace {

// Drives its kinematic body round a circle, as a player holding one arrow
// key does, and counts the police cars that touch it.
class CirclingTarget : public Component {
 public:
  Vec3 centre;
  float radius = 6.5f, speed = 16.0f;
  int policeContacts = 0;

  void FixedUpdate() override {
    angle_ += speed / radius * Time::fixedDeltaTime();
    getComponent<Rigidbody>()->movePosition(centre + Vec3{radius * std::sin(angle_), 0, radius * std::cos(angle_)});
  }
  void OnCollisionEnter(const Collision& c) override {
    if (c.gameObject && c.gameObject->compareTag("Enemy")) ++policeContacts;
  }

 private:
  float angle_ = 0;
};

struct Circle {
  const char* name;
  float radius, speed;
};
void PrintTo(const Circle& c, std::ostream* os) { *os << c.name; }

class CirclingPlayer : public PursuitTest, public ::testing::WithParamInterface<Circle> {};

TEST_P(CirclingPlayer, KeepsBeingRammedByThePolice) {
  const Circle& c = GetParam();
  settings().setFloat("ESpeed", 19);
  bakeFloor(250);
  ring();
  GameObject* player = target({0, 0, c.radius});
  player->addComponent<Rigidbody>()->setIsKinematic(true);
  player->addComponent<BoxCollider>()->setSize({1.35f, 1.8f, 2.6f});
  CirclingTarget* circling = player->addComponent<CirclingTarget>();
  circling->radius = c.radius;
  circling->speed = c.speed;
  for (const Vec3& at : {Vec3{-55, 0, 95}, Vec3{-109, 0, 73}, Vec3{98, 0, 95}}) policeCar(at, 180);
  // Every contact wrecks a police car, which comes back at its start spot
  // far away: a pack that keeps ramming touches the player again every few
  // seconds; an orbiting one leaves long gaps.
  std::vector<float> contacts;
  int seen = 0, frames = 0;
  runUntil(
      [&] {
        ++frames;
        if (circling->policeContacts != seen) {
          seen = circling->policeContacts;
          contacts.push_back(static_cast<float>(frames) / 60.0f);
        }
        return false;
      },
      90);
  ASSERT_FALSE(contacts.empty()) << c.name << ": the police never touched the circling player";
  EXPECT_LT(contacts.front(), 15.0f) << c.name;
  float longestGap = 0;
  for (size_t i = 1; i < contacts.size(); ++i) longestGap = std::max(longestGap, contacts[i] - contacts[i - 1]);
  EXPECT_LT(longestGap, 15.0f) << c.name << ": " << contacts.size() << " contacts in 90 s";
  EXPECT_GE(contacts.size(), 15u) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Pursuit, CirclingPlayer,
                         ::testing::Values(Circle{"Tight", 6.5f, 16.8f}, Circle{"Wide", 10.3f, 18.3f},
                                           Circle{"WideAndFast", 10.1f, 19.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zuvo::test
