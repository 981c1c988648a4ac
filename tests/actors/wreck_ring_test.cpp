// Wreck rings reuse their oldest copy and survive missing content.
#include <gtest/gtest.h>

#include "actors/pursuit_test_support.h"
#include "platform/core/engine.h"
#include "platform/render/particle_system_component.h"

namespace zuvo::test {
namespace {

// Drives a ring of prepared wrecks directly through Uusi, which takes a position, a rotation and a
// velocity, and checks which copy it moves. laskuri is the index the next call starts from, and it
// wraps at the end of the ring. hylyt and rajahdykset run in parallel, so index i names a wreck
// and its own smoke.
TEST_F(PursuitTest, TheNinthWreckMovesTheFirstCopy) {
  bakeFloor();
  Hylyt* r = ring(8);
  frame();
  ASSERT_EQ(r->hylyt.size(), 8u);
  for (size_t i = 0; i < 8; ++i) ASSERT_NE(r->rajahdykset[i].get(), nullptr) << "each copy keeps its own smoke";
  // Placed 6 m apart, from x = -20 to 22, so the copies do not push each other. The eighth call
  // wraps laskuri from 7 to 0.
  for (int i = 0; i < 8; ++i) r->Uusi({float(i) * 6 - 20, 1, 10}, Quat::identity(), {});
  frame(30);
  // Read after the last frame before the ninth call, so the exact comparison below can only fail
  // if that call moves copy 1.
  const Vec3 second = r->hylyt[1]->transform().position();
  r->Uusi({5, 1, -20}, Quat::identity(), {0, 0, 4});
  EXPECT_EQ(r->laskuri, 1);
  EXPECT_LT(flat(r->hylyt[0]->transform().position(), {5, 0, -20}), 0.01f);
  EXPECT_TRUE(r->rajahdykset[0]->isPlaying()) << "its smoke plays again";
  EXPECT_EQ(r->hylyt[1]->transform().position(), second);
  frame();
  EXPECT_GT(r->hylyt[0]->getComponent<Rigidbody>()->velocity().z, 2) << "thrown with the car's velocity";
}

// hylky is left unset, so the ring stays empty and a later Uusi has to return without indexing
// into it.
TEST_F(PursuitTest, ARingWithoutAWreckBodyShowsNothing) {
  LogCapture log;
  GameObject* o = engine.createObject("EmptyRing");
  Hylyt* empty = o->addComponent<Hylyt>();
  frame();
  EXPECT_TRUE(log.contains("no wreck body"));
  empty->Uusi({0, 0, 0}, Quat::identity(), {});
  EXPECT_TRUE(empty->hylyt.empty());
}

// With copies 0 and 1 gone, the search from laskuri 0 steps to 2, and (2 + 1) % 3 puts laskuri
// back at 0. The second call repeats the same walk.
TEST_F(PursuitTest, ALostCopyIsPassedOverForTheNextOneLeft) {
  bakeFloor();
  Hylyt* r = ring(3);
  frame();
  engine.destroy(r->hylyt[0].get());
  engine.destroy(r->hylyt[1].get());
  frame();
  r->Uusi({3, 1, 0}, Quat::identity(), {});
  EXPECT_LT(flat(r->hylyt[2]->transform().position(), {3, 0, 0}), 0.01f) << "shown with the next copy that exists";
  EXPECT_TRUE(r->rajahdykset[2]->isPlaying());
  EXPECT_EQ(r->laskuri, 0) << "one past the copy used";
  r->Uusi({9, 1, 0}, Quat::identity(), {});
  EXPECT_LT(flat(r->hylyt[2]->transform().position(), {9, 0, 0}), 0.01f) << "round the ring to the one left";
  EXPECT_EQ(r->laskuri, 0);

  engine.destroy(r->hylyt[2].get());
  frame();
  r->Uusi({0, 1, 0}, Quat::identity(), {});  // none left: nothing shown
  EXPECT_EQ(r->laskuri, 0);
}

}  // namespace
}  // namespace zuvo::test
