// Sky, billboard, weather and the random looks of stage props: chosen by
// stage and mode, following the stored switches, and safe with short lists.
#include <functional>

#include "cameras/camera_mode.h"
#include "common/setting_keys.h"
#include "platform/audio/audio_source.h"
#include "platform/math/random.h"
#include "platform/render/camera_component.h"
#include "platform/render/light_component.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_module.h"
#include "round/round_test_support.h"
#include "stage/cam_bg_col.h"
#include "stage/random_color_change.h"
#include "stage/random_mesh.h"
#include "stage/random_texture.h"
#include "stage/resolution_preset.h"
#include "stage/set_texture.h"
#include "stage/sky_select.h"
#include "stage/swap_textures.h"
#include "stage/weather_preset.h"
#include "support/warning_capture.h"

namespace zuvo::test {
namespace {

// Each entry ends in its own index, so a name such as sky_8 in an expectation also says which
// entry was picked. A count of 0 gives the empty list that some of the guard cases need.
std::vector<std::string> numbered(const std::string& prefix, int count) {
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) out.push_back(prefix + std::to_string(i));
  return out;
}

// Shared ground for the look tests: a renderer that draws nothing but still holds the environment,
// empty scenes under the stage names, and builders that leave a component asleep. A test stores
// its switches and fills the fields first, then activates the object, so that waking sees the
// final values.
class StageLookTest : public RoundTest {
 protected:
  void SetUp() override {
    RoundTest::SetUp();
    RenderModuleConfig config;
    config.mode = RenderMode::Null;
    auto module = RenderModule::create(engine, config);
    ASSERT_NE(module, nullptr);
    // The raw pointer has to be taken before the move, which leaves module null. The engine owns
    // the renderer from then on, and render stays valid only as long as the engine keeps it.
    render = module.get();
    engine.addModule(std::move(module));
    useBareScenes({"splash", "mall", "rallycross", "forest", "airport", "trailerpark", "moon", "aftermath", "title"});
    makeManagers();
  }
  // Writes both switches on each call, so setMode(true) also turns weather changes off. Call it
  // before the component under test wakes.
  void setMode(bool zuvocalypse, bool weather = false) {
    settings().setInt(keys::kZuvocalypse, zuvocalypse ? 1 : 0);
    settings().setInt(keys::kWeatherChanges, weather ? 1 : 0);
  }
  // A component on an object that wakes once the fields are set.
  template <typename T>
  T* dormant(const std::string& name) {
    // The object is switched off before the component is added; on an active one the component
    // would wake at once, with its fields still unset.
    GameObject* o = engine.createObject(name);
    o->setActive(false);
    return o->template addComponent<T>();
  }
  // The two lists carry different prefixes, so the panorama name tells which list it came from as
  // well as the index.
  SkyboxSelect* skyboxSelect(int skies, int apocalypseSkies) {
    SkyboxSelect* s = dormant<SkyboxSelect>("Sky");
    s->materials = numbered("sky_", skies);
    s->zuvocalypse = numbered("sky_apocalypse_", apocalypseSkies);
    return s;
  }
  // A billboard with its own texture "own" and these textures.
  SetTexture* billboard(int textures) {
    SetTexture* t = dormant<SetTexture>("Billboard");
    // The renderer gets a texture that is in no list, so reading "own" later proves that nothing
    // was written.
    t->gameObject().addComponent<MeshRenderer>()->material().texture = "own";
    t->textures = numbered("tex_", textures);
    return t;
  }
  // The object must have a MeshRenderer, since the lookup is dereferenced without a check.
  static std::string textureOf(const Component& c) {
    return c.gameObject().getComponent<MeshRenderer>()->material().texture;
  }
  // Scene look before the sky is chosen: a gradient sky and linear fog.
  void authoredLook() {
    // Linear fog is neither of the two results the sky can leave behind, Off or
    // ExponentialSquared, so a change in either direction shows.
    SceneEnvironment env;
    env.fog.mode = render::FogMode::Linear;
    render->setEnvironment(env);
  }

  // Not owned; the engine holds the module.
  RenderModule* render = nullptr;
};

// --- sky and billboard by stage and mode ------------------------------------

struct LookCase {
  const char* scene;
  bool zuvocalypse;
  // The entry's number is the index the stage maps to, and the prefix names the list it was taken
  // from.
  const char* sky;      // panorama chosen
  const char* texture;  // billboard texture
};
// Found by GoogleTest through the argument's namespace, so a failing case prints its scene and
// mode instead of raw bytes.
void PrintTo(const LookCase& c, std::ostream* os) { *os << c.scene << (c.zuvocalypse ? " zuvocalypse" : ""); }

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class StageLookByStage : public StageLookTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(StageLookByStage, SkyFogAndBillboardFollowTheStageAndTheMode) {
  const LookCase& c = GetParam();
  setMode(c.zuvocalypse);
  enterScene(c.scene);
  authoredLook();
  // Fifteen skies and eighteen textures are just enough for the highest entries expected below,
  // sky_14 for the moon and tex_17 for the forest.
  SkyboxSelect* sky = skyboxSelect(15, 1);
  SetTexture* made = billboard(18);
  // In the mode the component is gone after the frame, so it is watched through a Ref, which then
  // reads as empty; the raw pointer must not be used after that. The object itself survives and is
  // fetched now, while the component can still be asked for it.
  const Ref<SetTexture> sign = made;
  GameObject& board = made->gameObject();
  sky->gameObject().setActive(true);
  board.setActive(true);
  // Both objects wake when activated; this frame lets their start run and lets a removed component
  // really go before the checks.
  frame();
  const SceneEnvironment& env = render->environment();
  EXPECT_EQ(env.sky.mode, render::SkyMode::Panorama);
  EXPECT_EQ(env.panorama, c.sky);
  EXPECT_EQ(board.getComponent<MeshRenderer>()->material().texture, c.texture);
  if (c.zuvocalypse) {
    EXPECT_EQ(env.fog.mode, render::FogMode::ExponentialSquared);
    EXPECT_FLOAT_EQ(env.fog.density, 0.01f);
    EXPECT_EQ(env.fog.color, Color(0.439f, 0, 0, 1));
    EXPECT_FALSE(sign) << "the billboard's component is done in the mode";
  } else {
    EXPECT_EQ(env.fog.mode, render::FogMode::Off) << "the sky turns the scene's fog off";
    EXPECT_TRUE(sign);
  }
}

// Sky and texture indices differ for some stages: the rally cross and the forest share sky_0 but
// show tex_15 and tex_17. Aftermath takes the apocalypse sky and tex_4 even with the mode off,
// though its fog is then turned off and not red. The title, which is no stage, gets entry 0 of
// both lists.
INSTANTIATE_TEST_SUITE_P(
    Stages, StageLookByStage,
    ::testing::Values(LookCase{"mall", false, "sky_0", "tex_0"}, LookCase{"airport", false, "sky_8", "tex_8"},
                      LookCase{"trailerpark", false, "sky_12", "tex_12"}, LookCase{"moon", false, "sky_14", "tex_14"},
                      LookCase{"rallycross", false, "sky_0", "tex_15"}, LookCase{"forest", false, "sky_0", "tex_17"},
                      LookCase{"aftermath", false, "sky_apocalypse_0", "tex_4"},
                      LookCase{"title", false, "sky_0", "tex_0"},
                      LookCase{"rallycross", true, "sky_apocalypse_0", "tex_4"},
                      LookCase{"airport", true, "sky_apocalypse_0", "tex_4"}),
    [](const auto& info) {
      // Test names must be unique within the suite; the rally cross and the airport appear in both
      // modes, so the suffix keeps them apart.
      return std::string(info.param.scene) + (info.param.zuvocalypse ? "_zuvocalypse" : "");
    });

TEST_F(StageLookTest, TheModesBackgroundColourIsRedElseYellowAndNothingWithoutACamera) {
  for (bool mode : {false, true}) {
    SCOPED_TRACE(mode ? "zuvocalypse" : "normal");
    setMode(mode);
    Camera* cam = engine.createObject("Menu_Camera")->addComponent<Camera>();
    CamBGCol* bg = dormant<CamBGCol>("Background");
    bg->myCam = cam;
    // The colour is checked with no frame in between, so it has to be set while the object is
    // being activated.
    bg->gameObject().setActive(true);
    EXPECT_EQ(cam->backgroundColor, mode ? Color(1, 0, 0, 1) : Color(1, 0.92156863f, 0.015686275f, 1));
  }
  // This object is active from the start, so the component wakes inside addComponent with no
  // camera assigned.
  EXPECT_NO_FATAL_FAILURE(engine.createObject("Lonely")->addComponent<CamBGCol>());
}

// --- short lists from the scene ----------------------------------------------

struct GuardCase {
  const char* name;
  const char* scene;
  bool zuvocalypse;
  // The callbacks take the base fixture because StageLookGuards is declared later and needs this
  // struct as its parameter. The cases cast down to it, which is valid because the one test that
  // calls them passes a StageLookGuards.
  std::function<Component*(StageLookTest&)> make;     // the component, dormant
  std::function<void(StageLookTest&, GameObject&)> check;  // after wake, start and a few seconds
};
void PrintTo(const GuardCase& c, std::ostream* os) { *os << c.name; }

// The case callbacks are not members and cannot reach the protected builders or render, so this
// class offers public ways to them.
class StageLookGuards : public StageLookTest, public ::testing::WithParamInterface<GuardCase> {
 public:
  SkyboxSelect* sky(int skies, int apocalypse) { return skyboxSelect(skies, apocalypse); }
  SetTexture* sign(int textures) { return billboard(textures); }
  // Gives the sleeping component a renderer with a known colour and texture, so that a write to
  // either one can be told from the starting look.
  template <typename T>
  T* bare(const char* name) {
    T* c = dormant<T>(name);
    c->gameObject().template addComponent<MeshRenderer>()->material() = {SurfaceType::Lit, Color(0.1f, 0.2f, 0.3f), "own"};
    return c;
  }
  static std::string texture(GameObject& o) { return o.getComponent<MeshRenderer>()->material().texture; }
  const SceneEnvironment& env() const { return render->environment(); }
};

TEST_P(StageLookGuards, AnIndexTheListDoesNotHoldChangesNothing) {
  const GuardCase& c = GetParam();
  setMode(c.zuvocalypse);
  enterScene(c.scene);
  authoredLook();
  test_support::WarningCapture warnings;
  // The checks get the object and look the component up again where they need it.
  GameObject& o = c.make(*this)->gameObject();
  o.setActive(true);
  // Longer than the slowest timer drawn by default, 3.2 s for a flip book step, so a component
  // that acts only after a delay gets its chance to go wrong.
  seconds(4);
  c.check(*this, o);
}

// Each list lacks the entry its stage asks for: the airport wants sky 8 of 3, the forest texture
// 17 of 16, and the mode texture 4 of a list that ends at 3. The random and timed props get empty
// sets instead, and the last case starts with an index that is already out of range.
INSTANTIATE_TEST_SUITE_P(
    ShortLists, StageLookGuards,
    ::testing::Values(
        GuardCase{"sky_list_shorter_than_the_stage_index", "airport", false,
                  [](StageLookTest& t) { return static_cast<StageLookGuards&>(t).sky(3, 1); },
                  [](StageLookTest& t, GameObject&) {
                    auto& g = static_cast<StageLookGuards&>(t);
                    EXPECT_EQ(g.env().sky.mode, render::SkyMode::Gradient) << "the scene keeps its own sky";
                    // Turning the authored fog off does not depend on finding a sky, so it happens
                    // even though the panorama is left alone.
                    EXPECT_EQ(g.env().fog.mode, render::FogMode::Off);
                  }},
        GuardCase{"no_apocalypse_sky_in_the_mode", "mall", true,
                  [](StageLookTest& t) { return static_cast<StageLookGuards&>(t).sky(15, 0); },
                  [](StageLookTest& t, GameObject&) {
                    auto& g = static_cast<StageLookGuards&>(t);
                    EXPECT_EQ(g.env().sky.mode, render::SkyMode::Gradient);
                    EXPECT_EQ(g.env().fog.mode, render::FogMode::ExponentialSquared) << "the red fog comes anyway";
                  }},
        GuardCase{"no_apocalypse_sky_on_aftermath", "aftermath", false,
                  [](StageLookTest& t) { return static_cast<StageLookGuards&>(t).sky(15, 0); },
                  [](StageLookTest& t, GameObject&) {
                    // Aftermath asks the apocalypse list even outside the mode, and the fifteen
                    // ordinary skies are not used in its place.
                    EXPECT_EQ(static_cast<StageLookGuards&>(t).env().sky.mode, render::SkyMode::Gradient);
                  }},
        GuardCase{"texture_list_shorter_than_the_stage_index", "forest", false,
                  [](StageLookTest& t) { return static_cast<StageLookGuards&>(t).sign(16); },
                  [](StageLookTest&, GameObject& c) { EXPECT_EQ(StageLookGuards::texture(c), "own"); }},
        GuardCase{"texture_list_without_the_poster_in_the_mode", "mall", true,
                  [](StageLookTest& t) { return static_cast<StageLookGuards&>(t).sign(4); },
                  [](StageLookTest&, GameObject& c) { EXPECT_EQ(StageLookGuards::texture(c), "own"); }},
        GuardCase{"random_texture_with_an_empty_own_set", "mall", false,
                  [](StageLookTest& t) {
                    auto* r = static_cast<StageLookGuards&>(t).bare<RandomTexture>("Sign");
                    // Switches from the round manager's set to customSet, which is left empty
                    // here.
                    r->useDefaultSet = false;
                    return r;
                  },
                  [](StageLookTest&, GameObject& c) { EXPECT_EQ(StageLookGuards::texture(c), "own"); }},
        GuardCase{"random_mesh_with_an_empty_set", "mall", false,
                  [](StageLookTest& t) {
                    auto* r = static_cast<StageLookGuards&>(t).bare<RandomMesh>("Prop");
                    r->gameObject().addComponent<MeshFilter>()->mesh = "box";
                    return r;
                  },
                  [](StageLookTest&, GameObject& c) { EXPECT_EQ(c.getComponent<MeshFilter>()->mesh, "box"); }},
        GuardCase{"blinking_prop_without_colours", "mall", false,
                  [](StageLookTest& t) { return static_cast<StageLookGuards&>(t).bare<RandomColorChangeCS>("Lamp"); },
                  [](StageLookTest&, GameObject& c) {
                    EXPECT_EQ(c.getComponent<MeshRenderer>()->material().color, Color(0.1f, 0.2f, 0.3f));
                    // With no colours to pick from, the repeating call must not be left running
                    // either.
                    EXPECT_FALSE(c.getComponent<RandomColorChangeCS>()->isInvoking("ChangeColor"));
                  }},
        GuardCase{"flip_book_without_frames", "mall", false,
                  [](StageLookTest& t) { return static_cast<StageLookGuards&>(t).bare<SwapTextures>("Flip"); },
                  [](StageLookTest&, GameObject& c) {
                    EXPECT_EQ(StageLookGuards::texture(c), "own");
                    EXPECT_EQ(c.getComponent<SwapTextures>()->index, 0);
                  }},
        GuardCase{"flip_book_index_beyond_its_frames_wraps_to_the_first", "mall", false,
                  [](StageLookTest& t) {
                    auto* s = static_cast<StageLookGuards&>(t).bare<SwapTextures>("Flip");
                    s->frames = {"a", "b"};
                    s->index = 7;
                    // The first swap is already due and a rate of 10 keeps a second one out of the
                    // four seconds, so the texture seen is the one the wrap from index 7 chose.
                    s->swapRate = 10;
                    s->nextSwapAt = 0;
                    return s;
                  },
                  [](StageLookTest&, GameObject& c) { EXPECT_EQ(StageLookGuards::texture(c), "a"); }}),
    [](const auto& info) { return std::string(info.param.name); });

// --- random looks ------------------------------------------------------------

TEST_F(StageLookTest, RandomLooksComeFromTheirSetsAndTheFlipBookStepsOnItsRate) {
  enterScene("mall");
  // A fixed seed makes the forty draws the same on each run, so the exact sets expected below
  // cannot fail by chance.
  seedRandom(5);
  std::set<std::string> worn, shapes;
  for (int i = 0; i < 40; ++i) {
    RandomTexture* t = dormant<RandomTexture>("Sign");
    t->gameObject().addComponent<MeshRenderer>();
    // Even rounds use the round manager's set and odd rounds the custom one, so both sources must
    // turn up in worn.
    t->useDefaultSet = i % 2 == 0;
    t->customSet = {"poster_a", "poster_b"};
    t->gameObject().setActive(true);
    RandomMesh* m = dormant<RandomMesh>("Prop");
    m->gameObject().addComponent<MeshFilter>()->mesh = "box";
    m->customSet = {"junk_a", "junk_b", "junk_c"};
    m->gameObject().setActive(true);
    frame();
    worn.insert(textureOf(*t));
    // The pick is read from model, not from mesh, which holds the authored box.
    shapes.insert(m->gameObject().getComponent<MeshFilter>()->model);
  }
  EXPECT_EQ(worn, (std::set<std::string>{"road_user_grey", "poster_a", "poster_b"})) << "the round manager's set or the own";
  EXPECT_EQ(shapes, (std::set<std::string>{"junk_a", "junk_b", "junk_c"}));

  SwapTextures* flip = dormant<SwapTextures>("Flip");
  flip->gameObject().addComponent<MeshRenderer>();
  flip->frames = {"f0", "f1", "f2"};
  // An absolute time, so the first step falls one second from now, whatever the clock already
  // shows.
  flip->nextSwapAt = Time::time() + 1;
  flip->gameObject().setActive(true);
  frame();
  // The test never sets the rate; by the end of the first frame the component has one between 2.8
  // and 3.2.
  const float rate = flip->swapRate;
  EXPECT_GE(rate, 2.8f);
  EXPECT_LE(rate, 3.2f);
  std::vector<std::string> seen;
  // Eight seconds of 1/60 s frames. Steps fall at 1 s, at about 4 s and at about 7 s; a fourth
  // cannot come before 1 + 3 * 2.8 = 9.4 s. The index moves on before a frame is shown, so the
  // first step shows f1 and f0 comes only after the wrap.
  for (int i = 0; i < 60 * 8; ++i) {
    frame();
    const std::string now = textureOf(*flip);
    if (seen.empty() || seen.back() != now) seen.push_back(now);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"", "f1", "f2", "f0"})) << "one step after 1 s, then every ~3 s, wrapping";

  RandomColorChangeCS* blink = dormant<RandomColorChangeCS>("Lamp");
  blink->gameObject().addComponent<MeshRenderer>();
  blink->colors = {Color(1, 0, 0), Color(0, 0, 1)};
  blink->gameObject().setActive(true);
  frame();
  EXPECT_GE(blink->delay, 0.5f);
  EXPECT_LE(blink->delay, 0.74f);
  // Red alone tells the two listed colours apart, 1 for the first and 0 for the second. A colour
  // with another red value would add a third entry to the set.
  std::set<float> reds;
  int changes = 0;
  Color last = blink->gameObject().getComponent<MeshRenderer>()->material().color;
  for (int i = 0; i < 600; ++i) {
    frame();
    const Color c = blink->gameObject().getComponent<MeshRenderer>()->material().color;
    reds.insert(c.r);
    changes += c != last;
    last = c;
  }
  EXPECT_EQ(reds, (std::set<float>{0.0f, 1.0f})) << "only the listed colours";
  EXPECT_GT(changes, 2);
}

// --- screen cap ----------------------------------------------------------------

TEST(ResolutionCap, TheLongerSideBecomes1280AndTheShorterKeepsTheAspect) {
  struct Case {
    int w, h, maxReso;
    // Empty means the screen is left at its present size.
    std::optional<render::RenderSize> expected;
  };
  // maxReso only decides whether to act, and the target is 1280 regardless. For 2400x1080 the
  // shorter side becomes 1080 * 1280 / 2400 = 576. A longer side equal to the limit is left alone,
  // while 1200x600 with a limit of 1000 is enlarged to 1280x640.
  const Case cases[] = {
      {2400, 1080, 1280, render::RenderSize{1280, 576}},
      {1080, 2400, 1280, render::RenderSize{576, 1280}},
      {1280, 720, 1280, std::nullopt},
      {1280, 1280, 1280, std::nullopt},
      {2560, 1441, 1280, render::RenderSize{1280, 720}},  // 720.5 rounds to even
      {2560, 1443, 1280, render::RenderSize{1280, 722}},  // 721.5 rounds to even
      {1200, 600, 1000, render::RenderSize{1280, 640}},   // beyond maxReso, still 1280
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    EXPECT_EQ(cappedScreenSize(c.w, c.h, c.maxReso), c.expected);
  }
}

// --- weather -------------------------------------------------------------------

class WeatherTest : public StageLookTest {
 protected:
  void SetUp() override {
    StageLookTest::SetUp();
    enterScene("mall");
    // The templates the sun makes copies of (copies are counted by their names).
    rainTemplate = engine.createObject("rain");
    // copies() finds objects through their AudioSource, so a template without one would have
    // copies that are never counted.
    rainTemplate->addComponent<AudioSource>();
    thunderTemplate = engine.createObject("thunder_ambience");
    thunderTemplate->addComponent<AudioSource>();
  }
  // The sun with its weather, woken with the stored switches as they are.
  LamppuPreset* sun(float intensity = 1.0f, bool thunder = true) {
    GameObject* o = engine.createObject("Sun");
    o->setActive(false);
    light = o->addComponent<Light>();
    light->intensity = intensity;
    LamppuPreset* p = o->addComponent<LamppuPreset>();
    p->rainPrefab = rainTemplate;
    p->ambient = thunderTemplate;
    p->thunder = thunder;
    o->setActive(true);
    return p;
  }
  GameObject* copyOf(const char* name) const { return engine.find(std::string(name) + "(Clone)"); }
  int copies(GameObject* source) const {
    int n = 0;
    // The comparison adds 0 or 1. The template itself never counts, because its own name lacks the
    // suffix.
    for (AudioSource* a : engine.findObjectsOfType<AudioSource>()) n += a->gameObject().name() == source->name() + "(Clone)";
    return n;
  }
  // Index of the tint the light wears, or -1 for any other colour, such as the red of the mode.
  // The match is exact, so the preset must set a tint unchanged, and the order matters because
  // rain depends on the index.
  int tintIndex() const {
    const Color tints[5] = {{1, 0.963f, 0.841f, 1}, {1, 0.973f, 0.841f, 1}, {0.978f, 0.68f, 0.44f, 1},
                            {0.106f, 0.79f, 0.98f, 1}, {0.2f, 0.6f, 1, 1}};
    for (int i = 0; i < 5; ++i)
      if (light->color == tints[i]) return i;
    return -1;
  }

  GameObject* rainTemplate = nullptr;
  GameObject* thunderTemplate = nullptr;
  Light* light = nullptr;
};

TEST_F(WeatherTest, TheSunKeepsItsWeatherOnlyWithTheOptionOnInTheClassicViewOrInTheMode) {
  struct Case {
    const char* name;
    bool weather, chase, zuvocalypse, kept;
  };
  const Case cases[] = {{"all_off", false, false, false, false},
                        {"weather_on", true, false, false, true},
                        {"weather_on_chase_camera", true, true, false, false},
                        {"mode_on_weather_off", false, false, true, true},
                        {"mode_on_chase_camera", false, true, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setMode(c.zuvocalypse, c.weather);
    storeChaseCamera(c.chase);
    const Ref<LamppuPreset> p = sun();
    // Reached through the light because the preset may have removed itself by the time the object
    // is destroyed.
    GameObject* o = &light->gameObject();
    frame();
    // Must stop the test on a mismatch, since p is dereferenced below when it is expected to be
    // kept.
    ASSERT_EQ(static_cast<bool>(p), c.kept);
    // The mode keeps the component too, but only to colour the light: no rain copy and no thunder
    // calls. The chase camera removes it only outside the mode.
    const bool normalWeather = c.kept && !c.zuvocalypse && !c.chase;
    if (c.kept) {
      EXPECT_EQ(p->rainAvailable, normalWeather) << "a rain copy is made only for normal weather";
      EXPECT_EQ(p->isInvoking("Thunder"), normalWeather);
    }
    if (c.kept && c.zuvocalypse) {
      EXPECT_EQ(light->color, Color(0.867f, 0.302f, 0.176f, 1));
      EXPECT_FLOAT_EQ(light->intensity, 2.9f);
    } else if (!c.kept) {
      EXPECT_FLOAT_EQ(light->intensity, 1.0f) << "an untouched light";
    }
    // Only the sun goes. Ambience copies are not cleaned up here, so the count after the loop
    // covers all five rounds together.
    engine.destroy(o);
    frame();
  }
  EXPECT_EQ(copies(thunderTemplate), 1) << "the storm's ambience only in the one round of normal weather";
}

TEST_F(WeatherTest, RainFallsFromTheFourthTintOnInAboutTwoRoundsOfFive) {
  setMode(false, true);
  int rainy = 0;
  const int rounds = 200;
  for (int seed = 0; seed < rounds; ++seed) {
    // One seed per round gives varied tints that are still the same on every run.
    seedRandom(static_cast<uint64_t>(seed));
    LamppuPreset* p = sun();
    frame();
    const int tint = tintIndex();
    ASSERT_GE(tint, 0) << "the light wears one of the five tints";
    GameObject* r = p->rain.get();
    ASSERT_NE(r, nullptr);
    // The copy exists in each round whatever the tint; only its active state says whether it
    // rains.
    EXPECT_EQ(r->activeSelf(), tint >= 3) << "seed " << seed;
    rainy += r->activeSelf();
    engine.destroy(&p->gameObject());
    // The rain copy is destroyed along with its sun, so none is carried into the next round.
    engine.destroy(r);
    frame();
  }
  // Two tints of five, indices 3 and 4, give about 80 rainy rounds of 200; the limits of 60 and
  // 100 leave room for the draw.
  EXPECT_GT(rainy, rounds * 30 / 100);
  EXPECT_LT(rainy, rounds * 50 / 100);
}

TEST_F(WeatherTest, ADimSunIsRaisedToTheLiteralIntensityABrightOneKeepsItsOwn) {
  setMode(false, true);
  struct Case {
    float intensity, defaultIntensity, expected;
  };
  // The test compares with defaultIntensity but raises to 2.24 whatever it says.
  const Case cases[] = {{1.0f, 2.24f, 2.24f}, {2.5f, 2.24f, 2.5f}, {2.5f, 3.0f, 2.24f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.intensity);
    GameObject* o = engine.createObject("Sun");
    o->setActive(false);
    light = o->addComponent<Light>();
    light->intensity = c.intensity;
    LamppuPreset* p = o->addComponent<LamppuPreset>();
    // Has to be set before the object wakes, which is why the sun is built by hand here. In the
    // third case 2.5 is below 3.0, so the light is actually lowered to 2.24.
    p->defaultIntensity = c.defaultIntensity;
    p->thunder = false;
    o->setActive(true);
    frame();
    EXPECT_FLOAT_EQ(light->intensity, c.expected);
    EXPECT_FLOAT_EQ(p->usedIntensity, c.expected);
  }
}

TEST_F(WeatherTest, ThunderComesWithoutRainAndOnlyWhereAllowed) {
  setMode(false, true);
  for (bool thunder : {false, true}) {
    SCOPED_TRACE(thunder ? "thunder" : "rain only");
    GameObject* o = engine.createObject("Sun");
    o->setActive(false);
    light = o->addComponent<Light>();
    LamppuPreset* p = o->addComponent<LamppuPreset>();
    p->ambient = thunderTemplate;
    p->thunder = thunder;  // no rain template at all: a dry stage
    o->setActive(true);
    frame();
    EXPECT_FALSE(p->rainAvailable);
    EXPECT_EQ(p->isInvoking("Thunder"), thunder);
    // The first pass must leave no copy at all, so the single one in the second pass is its own.
    EXPECT_EQ(copies(thunderTemplate), thunder ? 1 : 0);
    engine.destroy(o);
    frame();
  }
}

TEST_F(WeatherTest, LightningTriesEvery1_6sFromTwoSecondsAndEachFlashLasts0_14s) {
  setMode(false, true);
  seedRandom(11);
  // 2.5 is above the default threshold, so the light keeps it and the intensity between flashes is
  // known.
  LamppuPreset* p = sun(2.5f);
  frame();
  const Color settled = p->usedColor;
  struct Flash {
    float start;
    // Positive while the flash is still running and negated once it ends, so the sign tells the
    // loop whether to extend this flash or open a new one.
    int frames;
  };
  std::vector<Flash> flashes;
  const float t0 = Time::time();
  // 320 seconds, or about two hundred attempts. A flash is far shorter than the 1.6 s between
  // attempts, so two flashes never run together.
  for (int i = 0; i < 60 * 320; ++i) {
    frame();
    if (p->booli) {
      EXPECT_EQ(light->color, Color::white());
      EXPECT_FLOAT_EQ(light->intensity, 3);
      if (flashes.empty() || flashes.back().frames < 0) flashes.push_back({Time::time() - t0, 0});
      ++flashes.back().frames;
    } else {
      EXPECT_EQ(light->color, settled);
      EXPECT_FLOAT_EQ(light->intensity, 2.5f);
      // Negates once only, because the count is no longer positive on the dark frames that follow.
      if (!flashes.empty() && flashes.back().frames > 0) flashes.back().frames = -flashes.back().frames;
    }
  }
  // 200 attempts at 2 s + 1.6 k; three in ten flash.
  ASSERT_GT(flashes.size(), 40u);
  ASSERT_LT(flashes.size(), 80u);
  for (const Flash& f : flashes) {
    // Turns the start back into an attempt number: a flash at 5.2 s gives (5.2 - 2) / 1.6 = 2. The
    // tolerance of 0.05 is 0.08 s, a few frames of delay.
    const float k = (f.start - 2.0f) / 1.6f;
    EXPECT_GE(f.start, 2.0f);
    EXPECT_NEAR(k, std::round(k), 0.05f) << "a flash starts just after an attempt: " << f.start;
    // 0.14 s is 8.4 frames, so the countdown runs out on the ninth. The absolute value also covers
    // a flash that was still open when the run ended.
    EXPECT_EQ(std::abs(f.frames), 9) << "0.14 s counted down by 1/60 s frames";
  }
}

TEST_F(WeatherTest, WithoutALightNothingHappensAndAnUnsetTemplateIsSkipped) {
  setMode(false, true);
  test_support::WarningCapture warnings;
  GameObject* o = engine.createObject("Sun");
  o->setActive(false);
  LamppuPreset* p = o->addComponent<LamppuPreset>();
  p->rainPrefab = rainTemplate;
  o->setActive(true);
  seconds(5);
  EXPECT_TRUE(warnings.contains("no light"));
  EXPECT_FALSE(p->rainAvailable);
  EXPECT_FALSE(p->isInvoking("Thunder"));
  // The rain template was set, yet no copy exists, so the missing light stops the preset before it
  // copies anything.
  EXPECT_EQ(copies(rainTemplate), 0);

  // myLight pointing elsewhere drives that light, in both branches; no ambience template is fine.
  for (bool mode : {false, true}) {
    SCOPED_TRACE(mode ? "zuvocalypse" : "weather");
    // Weather stays on in both passes, since the preset would remove itself with both switches
    // off.
    setMode(mode, true);
    Light* other = engine.createObject("Lamp")->addComponent<Light>();
    other->intensity = 1;
    GameObject* holder = engine.createObject("Weather");
    holder->setActive(false);
    LamppuPreset* q = holder->addComponent<LamppuPreset>();
    q->myLight = other;
    holder->setActive(true);
    // Stops between the attempts at 2 s and 3.6 s, when a flash from the first is long over and
    // the light is back at its settled intensity.
    seconds(3);
    if (mode) EXPECT_EQ(other->color, Color(0.867f, 0.302f, 0.176f, 1));
    else EXPECT_FLOAT_EQ(other->intensity, 2.24f);
    engine.destroy(&other->gameObject());
    // The holder lives on without its light for three more seconds, which in the weather pass
    // takes in the attempts at 3.6 s and 5.2 s.
    EXPECT_NO_FATAL_FAILURE(seconds(3)) << "the light went away";
  }
}

}  // namespace
}  // namespace zuvo::test
