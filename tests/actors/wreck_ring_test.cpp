// Wreck rings reuse their oldest copy and survive missing content.
#include <gtest/gtest.h>

#include "actors/pursuit_test_support.h"
#include "platform/core/engine.h"
#include "platform/render/particle_system_component.h"

namespace zuvo::test {
namespace {

TEST_F(PursuitTest, TheNinthWreckMovesTheFirstCopy) {
  bakeFloor();
  Hylyt* r = ring(8);
  frame();
  ASSERT_EQ(r->hylyt.size(), 8u);
  for (size_t i = 0; i < 8; ++i) ASSERT_NE(r->rajahdykset[i].get(), nullptr) << "each copy keeps its own smoke";
  for (int i = 0; i < 8; ++i) r->Uusi({float(i) * 6 - 20, 1, 10}, Quat::identity(), {});
  frame(30);
  const Vec3 second = r->hylyt[1]->transform().position();
  r->Uusi({5, 1, -20}, Quat::identity(), {0, 0, 4});
  EXPECT_EQ(r->laskuri, 1);
  EXPECT_LT(flat(r->hylyt[0]->transform().position(), {5, 0, -20}), 0.01f);
  EXPECT_TRUE(r->rajahdykset[0]->isPlaying()) << "its smoke plays again";
  EXPECT_EQ(r->hylyt[1]->transform().position(), second);
  frame();
  EXPECT_GT(r->hylyt[0]->getComponent<Rigidbody>()->velocity().z, 2) << "thrown with the car's velocity";
}

TEST_F(PursuitTest, ARingWithoutAWreckBodyOrWithALostCopyShowsNothing) {
  LogCapture log;
  GameObject* o = engine.createObject("EmptyRing");
  Hylyt* empty = o->addComponent<Hylyt>();
  frame();
  EXPECT_TRUE(log.contains("no wreck body"));
  empty->Uusi({0, 0, 0}, Quat::identity(), {});
  EXPECT_TRUE(empty->hylyt.empty());

  Hylyt* r = ring(2);
  frame();
  engine.destroy(r->hylyt[0].get());
  frame();
  r->Uusi({0, 0, 0}, Quat::identity(), {});  // skips the lost copy
  EXPECT_EQ(r->laskuri, 1);
  r->Uusi({3, 0, 0}, Quat::identity(), {});
  EXPECT_LT(flat(r->hylyt[1]->transform().position(), {3, 0, 0}), 0.01f);
}

}  // namespace
}  // namespace zuvo::test
