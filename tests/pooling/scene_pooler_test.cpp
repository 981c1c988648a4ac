// The scene poolers: copies made inactive when the pooler starts, handed out
// from the lowest index, grown on demand only when allowed; `current` follows
// the pooler that woke last, one per class and per scene; destroyed
// copies are skipped; the civilian pooler mixes its templates; a scene-placed
// Pooleri exists only in the Zuvocalypse mode.
#include "platform/math/random.h"
#include "pooling/civilian_pooler.h"
#include "pooling/object_pooler.h"
#include "pooling/pooleri.h"
#include "pooling/stage_pooler.h"
#include "pooling_test_support.h"

namespace zuvo::test {
namespace {

// Puts ObjectPooler, StagePooler, CivilianPooler and Pooleri through shared checks by way of
// makePooler, which sets up a pooler on an inactive object, wakes it and runs one frame. The tests
// then draw copies with GetPooledObject and activate them by hand, because activation is what
// marks a copy as taken. The pointer makePooler returns is null when the pooler destroyed itself
// on the way. Tests that depend on a stored setting must write it before they call makePooler.
class ScenePoolers : public PoolTest {
 protected:
  // A pooler of `amount` copies of `source`, after its first frame; empty
  // when it removed itself.
  template <class P>
  P* makePooler(int amount, bool willGrow, GameObject* source) {
    GameObject* o = engine.createObject("Pooler");
    o->setActive(false);  // as a scene sets it up: fields first, then it wakes
    P* pooler = o->addComponent<P>();
    pooler->pooledAmount = amount;
    pooler->willGrow = willGrow;
    // Some pooler classes take a list of templates, others a single one; the choice is made at
    // compile time by whether P has a prefabs field. A null source gives a list with one null
    // entry, not an empty list.
    if constexpr (requires { pooler->prefabs; }) {
      pooler->prefabs = {source};
    } else {
      pooler->pooledObject = source;
    }
    // Taken before the pooler wakes, since it may destroy itself during the next two steps. The
    // raw pointer would then dangle, while the Ref reads as null.
    const Ref<P> ref = pooler;
    o->setActive(true);
    frame();  // it starts
    return ref.get();
  }
};

// Expects both poolers to start with two copies of a template that carries an ActivationCounter.
// Each is driven through its pointer, never through current, so it does not matter which one woke
// last. The function returns void because the ASSERT macros leave it with a plain return.
template <class P>
void growsOnlyWhenAllowed(P* grower, P* fixed) {
  for (P* pooler : {grower, fixed}) {
    SCOPED_TRACE(pooler->willGrow ? "willGrow" : "fixed");
    ASSERT_EQ(pooler->pooledObjects.howManyObjTotal(), 2);
    GameObject* a = pooler->GetPooledObject();
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->activeSelf());
    // A count of zero shows that the copy was never active at all, not that it was switched on and
    // off again.
    EXPECT_EQ(a->getComponent<ActivationCounter>()->enables, 0) << "made inactive";
    // Asking does not reserve: a caller that wants two copies has to activate the first before it
    // asks for the second.
    EXPECT_EQ(pooler->GetPooledObject(), a) << "free until the caller activates it";
    a->setActive(true);
    GameObject* b = pooler->GetPooledObject();
    ASSERT_NE(b, nullptr);
    b->setActive(true);
    // Both original copies are active now, so this third request is where willGrow decides: the
    // total goes from 2 to 3, or the answer is null and the total stays 2.
    GameObject* c = pooler->GetPooledObject();
    if (pooler->willGrow) {
      ASSERT_NE(c, nullptr);
      EXPECT_TRUE(c->activeSelf()) << "a grown copy comes active";
      EXPECT_FALSE(c->isPersistent());
      EXPECT_EQ(pooler->pooledObjects.howManyObjTotal(), 3);
    } else {
      EXPECT_EQ(c, nullptr);
      EXPECT_EQ(pooler->pooledObjects.howManyObjTotal(), 2);
    }
    // Deactivating is all it takes to give a copy back. The other copies are still active, so the
    // next request returns to this one.
    a->setActive(false);
    EXPECT_EQ(pooler->GetPooledObject(), a) << "lowest index first";
  }
}

TEST_F(ScenePoolers, EveryPoolerGrowsOnlyWhenAllowed) {
  settings().setInt("Zuvocalypse", 1);  // the scene Pooleri makes copies only in the mode
  GameObject* source = makeTemplate("Thing");
  // The two poolers are made as arguments, in an order the language leaves open. That is harmless
  // here, as the checks read willGrow from each pooler.
  growsOnlyWhenAllowed<ObjectPooler>(makePooler<ObjectPooler>(2, true, source),
                                     makePooler<ObjectPooler>(2, false, source));
  growsOnlyWhenAllowed<StagePooler>(makePooler<StagePooler>(2, true, source),
                                    makePooler<StagePooler>(2, false, source));
  growsOnlyWhenAllowed<CivilianPooler>(makePooler<CivilianPooler>(2, true, source),
                                       makePooler<CivilianPooler>(2, false, source));
  growsOnlyWhenAllowed<Pooleri>(makePooler<Pooleri>(2, true, source),
                                makePooler<Pooleri>(2, false, source));
}

TEST_F(ScenePoolers, CurrentIsTheLastToWake) {
  GameObject* source = makeTemplate("Bullet");
  ObjectPooler* first = makePooler<ObjectPooler>(1, true, source);
  EXPECT_EQ(ObjectPooler::current.get(), first);
  ObjectPooler* second = makePooler<ObjectPooler>(1, true, source);
  EXPECT_EQ(ObjectPooler::current.get(), second);
  // By now current points at the second pooler. The first one's end may clear current only if it
  // still points at itself, or the second would be lost to its callers.
  engine.destroy(&first->gameObject());
  frame();  // its end has run
  EXPECT_EQ(ObjectPooler::current.get(), second) << "another pooler's end leaves current alone";

  StagePooler* tiles = makePooler<StagePooler>(1, true, source);
  EXPECT_EQ(StagePooler::current.get(), tiles);
  EXPECT_EQ(ObjectPooler::current.get(), second) << "one current per class";
  enterScene("title");
  EXPECT_EQ(StagePooler::current, nullptr) << "gone with its scene";
}

TEST_F(ScenePoolers, DestroyedCopyIsSkipped) {
  ObjectPooler* pooler = makePooler<ObjectPooler>(2, false, makeTemplate("Present"));
  GameObject* first = pooler->GetPooledObject();
  // The copy was never activated, so the pool still counts it as free. The next request comes
  // before a frame has run and must already pass over it.
  engine.destroy(first);
  GameObject* second = pooler->GetPooledObject();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  frame();
  second->setActive(true);
  // Of two copies one is destroyed and one active, and a fixed pool does not replace the lost one,
  // so nothing is left to hand out.
  EXPECT_EQ(pooler->GetPooledObject(), nullptr);
}

TEST_F(ScenePoolers, ReusedCopyGetsItsBodyStoppedWhenItHasOne) {
  for (bool withBody : {true, false}) {
    SCOPED_TRACE(withBody ? "body" : "no body");
    ObjectPooler* bullets = makePooler<ObjectPooler>(1, true, makeTemplate("Bullet", withBody));
    GameObject* copy = bullets->GetPooledObject();
    ASSERT_NE(copy, nullptr);
    if (withBody) {
      // The pool holds one copy that stays inactive, so both requests return the same object. The
      // kinematic flag set here serves as a trace: finding it off afterwards proves that handing
      // out touched the body. The round without a body only has to get through the request.
      copy->getComponent<Rigidbody>()->setIsKinematic(true);
      EXPECT_EQ(bullets->GetPooledObject(), copy);
      EXPECT_FALSE(copy->getComponent<Rigidbody>()->isKinematic()) << "switched kinematic and back";
    }
  }
}

TEST_F(ScenePoolers, CivilianCopiesMixTheTemplates) {
  // A fixed seed makes the random mix the same in each run, so the checks that both templates
  // occur cannot fail by chance.
  seedRandom(7);
  GameObject* walker = makeTemplate("Walker");
  GameObject* jogger = makeTemplate("Jogger");
  // Built by hand because makePooler passes on a single template and this test needs two.
  GameObject* o = engine.createObject("Civilians");
  o->setActive(false);
  CivilianPooler* pooler = o->addComponent<CivilianPooler>();
  pooler->pooledAmount = 20;
  pooler->prefabs = {walker, jogger};
  o->setActive(true);
  frame();
  int walkers = 0, joggers = 0;
  // The loop ends on null if the pool is fixed, or on the first active copy if it grows, so it
  // does not depend on the default of willGrow.
  while (GameObject* c = pooler->GetPooledObject()) {
    if (c->activeSelf()) break;  // grown: every made copy was seen
    walkers += c->name() == "Walker(Clone)";
    joggers += c->name() == "Jogger(Clone)";
    // Without this the same copy would come back for ever and the loop would not end.
    c->setActive(true);
  }
  // The names add up to the 20 copies asked for, so each copy came from one of the two templates
  // and none was handed out twice.
  EXPECT_EQ(walkers + joggers, 20);
  EXPECT_GT(walkers, 0);
  EXPECT_GT(joggers, 0);
}

TEST_F(ScenePoolers, PoolerWithoutTemplateSaysSoAndHandsOutNothing) {
  LogCapture log;
  // Growth is allowed here on purpose: even then a missing template must give null instead of an
  // attempt to copy it. The log capture has to exist already, because the message comes while the
  // pooler starts.
  ObjectPooler* pooler = makePooler<ObjectPooler>(3, true, nullptr);
  EXPECT_TRUE(log.contains("ObjectPooler has no template to copy"));
  EXPECT_EQ(pooler->GetPooledObject(), nullptr);
  CivilianPooler* civilians = makePooler<CivilianPooler>(3, true, nullptr);
  // Until here the list held one null entry. Clearing it covers the other case, an empty list with
  // nothing to pick from.
  civilians->prefabs.clear();
  EXPECT_EQ(civilians->GetPooledObject(), nullptr);
}

TEST_F(ScenePoolers, ScenePooleriExistsOnlyInTheMode) {
  GameObject* source = makeTemplate("Zombie");
  settings().setInt("Zuvocalypse", 0);
  // Since the pooler is gone, current must not point at it and no copies may be left in the scene.
  EXPECT_EQ(makePooler<Pooleri>(3, true, source), nullptr) << "removed itself";
  EXPECT_EQ(Pooleri::current, nullptr);
  EXPECT_EQ(engine.find("Zombie(Clone)"), nullptr);

  settings().setInt("Zuvocalypse", 1);
  Pooleri* inside = makePooler<Pooleri>(3, true, source);
  EXPECT_EQ(Pooleri::current.get(), inside);
  EXPECT_EQ(inside->pooledObjects.howManyObjAvailable(), 3);
  // Placing a copy also takes it into use, which is why getBusyObj can find it at that position
  // afterwards.
  inside->pooledObjects.SetObj({4, 0, 2});
  GameObject* busy = inside->pooledObjects.getBusyObj();
  ASSERT_NE(busy, nullptr);
  EXPECT_EQ(busy->transform().position(), (Vec3{4, 0, 2}));
  // This pooler was made with willGrow set, so the null that follows shows that Destroy overrules
  // growth.
  inside->pooledObjects.Destroy();
  EXPECT_EQ(inside->GetPooledObject(), nullptr) << "a destroyed pool never grows again";
}

}  // namespace
}  // namespace zuvo::test
