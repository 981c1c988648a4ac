// The paint shop: repainting a display model, the stored paint per vehicle
// key (the three keys with a blank included), the spray colours and the
// built-in paint textures.
#include "menus/paint_button_colorize.h"
#include "menus/paint_shop_row.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system_component.h"
#include "platform/render/procedural_textures.h"
#include "platform/render/render_api.h"
#include "platform/render/render_module.h"
#include "platform/tween/tween_module.h"
#include "progress/economy_test_support.h"
#include "common/car_type.h"
#include "common/vehicle_catalogue.h"
#include "vehicles/paint_key.h"

namespace zuvo::test {
namespace {

// Checks how display models are repainted, how the choice is stored for each vehicle, and how the
// row and the round use it. A model wakes with the stored paint on its body and wheel; a press
// moves to the next paint, stores it under the vehicle's key, informs the round and colours the
// spray. The null renderer supplies the built-in textures, whose pixels give the spray its
// colours, so it is added before any model is made.
const std::vector<std::string> kThreePaints = {"paint_white", "paint_red", "paint_blue"};

class PaintShop : public EconomyTest {
 protected:
  void SetUp() override {
    EconomyTest::SetUp();
    RenderModuleConfig config;
    config.mode = RenderMode::Null;
    auto module = RenderModule::create(engine, config);
    ASSERT_NE(module, nullptr);
    engine.addModule(std::move(module));
    engine.addModule(std::make_unique<TweenModule>(engine));
    makeEconomy();
  }
  // A display model as the paint shop holds it: a body and a wheel, a spray.
  ButtonColorize* model(const std::string& carType, std::vector<std::string> paints = kThreePaints) {
    GameObject* root = engine.createObject("Model " + carType);
    // Inactive until the vehicle key, paint list and spray are set, because the component reads
    // all three when it wakes. The wheel is a child, there to show that a repaint reaches more
    // than the root.
    root->setActive(false);
    root->addComponent<MeshRenderer>();
    GameObject* wheel = engine.createObject("rengas");
    wheel->transform().setParent(&root->transform());
    wheel->addComponent<MeshRenderer>();
    ButtonColorize* paint = root->addComponent<ButtonColorize>();
    paint->carType = carType;
    paint->maalit = std::move(paints);
    paint->particle = Ref<ParticleSystem>(root->addComponent<ParticleSystem>());
    root->setActive(true);
    frame();
    return paint;
  }
  static std::string bodyTexture(const ButtonColorize& paint) {
    return paint.gameObject().getComponent<MeshRenderer>()->material().texture;
  }
  // A press and the 0.14 s animation after it.
  void press(ButtonColorize& paint) {
    paint.gameObject().sendMessage("Click");
    frame(12);
  }
};

TEST_F(PaintShop, PressesCycleThePaintsAndStoreEachUnderThePaintKey) {
  ButtonColorize* paint = model("CAR");
  EXPECT_EQ(settings().getInt("CARpaint", -1), 0) << "a vehicle never repainted stores paint 0";
  EXPECT_EQ(bodyTexture(*paint), "paint_white");
  // Three paints make the index wrap after 2, and the fourth press shows that the cycle goes on
  // from 0. The round's copy and both materials have to agree with the stored index after each
  // press.
  for (int expected : {1, 2, 0, 1}) {
    press(*paint);
    EXPECT_EQ(paint->i, expected);
    EXPECT_EQ(settings().getInt("CARpaint"), expected);
    EXPECT_EQ(gm->lastSelectedCarPaint, expected);
    EXPECT_EQ(bodyTexture(*paint), kThreePaints[static_cast<size_t>(expected)]);
    EXPECT_EQ(paint->gameObject().transform().find("rengas")->gameObject().getComponent<MeshRenderer>()->material().texture,
              kThreePaints[static_cast<size_t>(expected)]);
  }
  EXPECT_EQ(sounds->count("Paint"), 4);
}

// Two presses store 2, the last paint, which no default could give. The first model is destroyed
// before the second is made, so the choice can only have come through the settings.
TEST_F(PaintShop, TheChoiceRoundTripsForEveryVehicleKeyIncludingThoseWithABlank) {
  for (const VehicleInfo& v : vehicleList()) {
    const std::string key(v.key);
    SCOPED_TRACE(key);
    ButtonColorize* first = model(key);
    press(*first);
    press(*first);
    EXPECT_EQ(first->paintCode, paintKey(v.type));
    EXPECT_EQ(settings().getInt(paintKey(v.type)), 2) << "the key the vehicles read";
    engine.destroy(&first->gameObject());
    ButtonColorize* again = model(key);
    EXPECT_EQ(again->i, 2) << "a model shown later wears the stored paint";
    EXPECT_EQ(bodyTexture(*again), "paint_blue");
    engine.destroy(&again->gameObject());
  }
  EXPECT_EQ(settings().getInt("ICE_CLEANERpaint"), 2);
  EXPECT_EQ(settings().getInt("HEAVY_VANpaint"), 2);
  EXPECT_EQ(settings().getInt("BIG_RIGpaint"), 2);
  // A blank in a vehicle's key becomes an underscore in the stored one; a key with the blank would
  // be one that the vehicles never read.
  EXPECT_FALSE(settings().hasKey("ICE CLEANERpaint"));
  EXPECT_EQ(model("BIG_RIG")->i, 2) << "the CarType spelling names the same vehicle";
}

TEST_F(PaintShop, ASecondPressDuringTheAnimationIsIgnored) {
  ButtonColorize* paint = model("SUPER");
  paint->gameObject().sendMessage("Click");
  // Two frames are 0.03 s, well inside the 0.14 s press, so clicked still blocks the second
  // message. Had it counted, the index would be 2.
  frame(2);
  paint->gameObject().sendMessage("Click");
  frame(12);
  EXPECT_EQ(paint->i, 1);
  EXPECT_FALSE(paint->clicked);
}

TEST_F(PaintShop, TheSprayTakesTheNewPaintsColours) {
  ButtonColorize* paint = model("CAR");
  press(*paint);
  const render::Texture* red = graphics::findTexture("paint_red");
  ASSERT_NE(red, nullptr);
  // The five spray colours are sampled along row 27 of the paint's texture, from column 0 for the
  // first to column 19 for the last.
  EXPECT_EQ(paint->paintColors[0], red->getPixel(0, 27));
  EXPECT_EQ(paint->paintColors[4], red->getPixel(19, 27));
  EXPECT_EQ(paint->g.Evaluate(0), paint->paintColors[0]);
  // The gradient is not evenly spaced: the middle colour sits at 0.75 and the last at 1.
  EXPECT_EQ(paint->g.Evaluate(0.75f), paint->paintColors[2]);
  EXPECT_EQ(paint->g.Evaluate(1), paint->paintColors[4]);
  EXPECT_TRUE(paint->particle->isPlaying());
  frame();
  EXPECT_EQ(paint->particle->startColor, paint->g.Evaluate(paint->n)) << "the spray cycles through the gradient";
}

TEST_F(PaintShop, ABadStoredPaintShowsTheFirstAndAModelWithoutPaintsIgnoresPresses) {
  // Index 7 is beyond the three paints, so the model falls back to paint 0 instead of reading past
  // the list.
  settings().setInt("MUSCLEpaint", 7);
  ButtonColorize* muscle = model("MUSCLE");
  EXPECT_EQ(muscle->i, 0);
  EXPECT_EQ(bodyTexture(*muscle), "paint_white");
  ButtonColorize* bare = model("SEDAN", {});
  // With an empty list there is no next paint, yet the press has to end with clicked reset and
  // nothing but 0 stored.
  press(*bare);
  EXPECT_FALSE(bare->clicked);
  EXPECT_EQ(settings().getInt("SEDANpaint"), 0);
}

TEST_F(PaintShop, ShownModelsHandTheirPaintsToTheRound) {
  // No press is needed: waking is enough to hand over the names, and index 1 is the second of
  // them.
  model("CAR", {"paint_green", "paint_black"});
  EXPECT_EQ(gm->getCarTexture(1), "paint_black");
}

TEST_F(PaintShop, TheRowShowsOneModelAndRepaintsTheShownOne) {
  ButtonColorize* car = model("CAR");
  ButtonColorize* muscle = model("MUSCLE");
  // Set before the row is added, because the row picks the model to show from it when it starts.
  settings().setInt("PlayerCar", 1);
  GameObject* rowObject = engine.createObject("target");
  PaintShopRow* row = rowObject->addComponent<PaintShopRow>();
  row->models = {ObjectRef(&car->gameObject()), ObjectRef(&muscle->gameObject())};
  frame();
  EXPECT_FALSE(car->gameObject().activeSelf());
  EXPECT_TRUE(muscle->gameObject().activeSelf());
  // The press goes to the row, which passes it to the shown model alone, so the hidden car keeps
  // paint 0.
  rowObject->sendMessage("Click");
  frame(12);
  EXPECT_EQ(settings().getInt("MUSCLEpaint"), 1);
  EXPECT_EQ(settings().getInt("CARpaint"), 0);
  // Forward from the last model, 1, wraps to 0. The two steps back then go from 0 to 1 and to 0
  // again, which covers the wrap at the other end.
  rowObject->sendMessage("Forward");
  EXPECT_TRUE(car->gameObject().activeSelf());
  rowObject->sendMessage("Backward");
  rowObject->sendMessage("Backward");
  EXPECT_TRUE(car->gameObject().activeSelf()) << "wraps both ways";
}

TEST(Paints, TheEightBuiltInPaintsAreReadableWithALightToDarkGradient) {
  EXPECT_EQ(std::size(render::procedural::kDefaultPaints), 8u);
  for (const auto& p : render::procedural::kDefaultPaints) {
    SCOPED_TRACE(p.name);
    const render::Texture t = render::procedural::paint(p.base);
    // The spray reads up to column 19 of row 27, so a paint needs at least 20 by 28 pixels.
    ASSERT_GE(t.width(), 20);
    ASSERT_GE(t.height(), 28);
    const Color top = t.getPixel(0, 27), low = t.getPixel(0, 3);
    // Brightness is compared as the sum of the channels, so the rule holds for any hue: row 27 has
    // to be lighter than row 3.
    EXPECT_GT(top.r + top.g + top.b, low.r + low.g + low.b);
  }
}

}  // namespace
}  // namespace zuvo::test
