// The scene look from a "settings" block: each key's effect, the keys of
// other modules left alone, and bad values logged and defaulted.
#include "platform/render/scene_environment.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/core/core_test_support.h"

namespace zuvo {
namespace {

// Feeds small JSON texts to parseSceneEnvironment and judges the returned SceneEnvironment, one
// generated test per table row. A row joins its text to a predicate on the result and to a
// fragment of the log line it must cause, or null when the parse must log nothing. Rows with bad
// input thus prove two things at once: the setting falls back to something usable, and the log
// names the key at fault. Most fallbacks are compared with a default-constructed environment, so a
// changed default does not break them.
struct EnvCase {
  const char* name;
  const char* json;
  std::function<bool(const SceneEnvironment&)> check;
  const char* warning;  // part of the expected log line, or null for none
};
// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// EnvCase. Without it a failing row would be reported as raw bytes instead of its name.
void PrintTo(const EnvCase& c, std::ostream* os) { *os << c.name; }

class SceneEnvironmentTest : public ::testing::TestWithParam<EnvCase> {};

TEST_P(SceneEnvironmentTest, ReadsTheSettingsBlock) {
  // The capture has to exist before the parse runs, or the lines logged by the parse would be
  // missed.
  test::LogCapture log;
  const EnvCase& c = GetParam();
  const SceneEnvironment env = parseSceneEnvironment(c.json, "scene 'x'");
  EXPECT_TRUE(c.check(env));
  if (c.warning) {
    // A substring match is enough here, and further log lines do not fail the row.
    EXPECT_TRUE(log.contains(c.warning)) << (log.lines.empty() ? "no log line" : log.lines.front());
  } else {
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
  }
}

// The predicates read this when the tests run, long after static initialisation, so its order
// relative to the table does not matter.
const SceneEnvironment kDefault;

// Row names become test name suffixes through the last lambda, so they must be unique and use only
// letters, digits and underscores. In ambient_hex the blue byte 0x99 is 153, and 153 / 255 gives
// the expected 0.6.
INSTANTIATE_TEST_SUITE_P(
    Keys, SceneEnvironmentTest,
    ::testing::Values(
        EnvCase{"empty_is_the_default", "{}",
                [](const SceneEnvironment& e) {
                  return e.fog.mode == render::FogMode::Off && !e.sun && e.ambient == kDefault.ambient;
                },
                nullptr},
        EnvCase{"other_modules_keys_are_ignored", R"({"gravity": [0, -9.81, 0], "navmesh": "mall"})",
                [](const SceneEnvironment& e) { return e.fog.mode == render::FogMode::Off; }, nullptr},
        EnvCase{"ambient_hex", R"({"ambient": "#336699"})",
                [](const SceneEnvironment& e) { return std::fabs(e.ambient.b - 0.6f) < 1e-6f; }, nullptr},
        EnvCase{"clear_colour_is_a_one_colour_sky", R"({"clearColor": [0.1, 0.2, 0.3]})",
                [](const SceneEnvironment& e) {
                  const Color c{0.1f, 0.2f, 0.3f};
                  // One flat colour has to reach all three gradient stops, otherwise the
                  // background would still show a blend.
                  return e.sky.top == c && e.sky.horizon == c && e.sky.bottom == c;
                },
                nullptr},
        EnvCase{"fog_mode_names", R"({"fog": "exp"})",
                [](const SceneEnvironment& e) { return e.fog.mode == render::FogMode::Exponential; }, nullptr},
        EnvCase{"fog_object", R"({"fog": {"mode": "exp2", "density": 0.03, "color": "#FF0000"}})",
                [](const SceneEnvironment& e) {
                  // Exact float comparison works because 0.03 must end as the same float as the
                  // literal, and the byte FF maps to exactly 1.
                  return e.fog.mode == render::FogMode::ExponentialSquared && e.fog.density == 0.03f &&
                         e.fog.color == Color(1, 0, 0);
                },
                nullptr},
        EnvCase{"flat_fog_keys", R"({"fog": "linear", "fogStart": 10, "fogEnd": 50, "fogColor": [0, 1, 0]})",
                [](const SceneEnvironment& e) { return e.fog.start == 10 && e.fog.end == 50 && e.fog.color == Color(0, 1, 0); },
                nullptr},
        EnvCase{"sky_gradient", R"({"sky": {"top": [0, 0, 1], "horizon": [1, 1, 1], "bottom": [0, 0, 0]}})",
                [](const SceneEnvironment& e) { return e.sky.top == Color(0, 0, 1) && e.sky.bottom == Color::black(); },
                nullptr},
        EnvCase{"cube_sky_names_six_faces", R"({"sky": {"mode": "cube", "faces": ["a", "b", "c", "d", "e", "f"]}})",
                [](const SceneEnvironment& e) { return e.sky.mode == render::SkyMode::Cube && e.cubeFaces[5] == "f"; },
                nullptr},
        EnvCase{"panorama_sky_names_its_texture", R"({"sky": {"mode": "panorama", "texture": "sky_mall"}})",
                [](const SceneEnvironment& e) { return e.sky.mode == render::SkyMode::Panorama && e.panorama == "sky_mall"; },
                nullptr},
        EnvCase{"sun", R"({"sun": {"direction": [0, -1, 0], "intensity": 0.5, "shadows": false}})",
                [](const SceneEnvironment& e) {
                  // The sun is tested for presence first, since the later terms dereference it and
                  // && stops at the first false one.
                  return e.sun && e.sun->direction == Vec3(0, -1, 0) && e.sun->intensity == 0.5f && !e.sun->shadows;
                },
                nullptr},
        EnvCase{"bad_fog_mode", R"({"fog": "soup"})",
                [](const SceneEnvironment& e) { return e.fog.mode == render::FogMode::Off; }, "settings.fog"},
        EnvCase{"negative_density", R"({"fog": {"mode": "exp", "density": -1}})",
                [](const SceneEnvironment& e) { return e.fog.density == kDefault.fog.density; }, "fog.density"},
        EnvCase{"bad_colour", R"({"ambient": "#12"})",
                [](const SceneEnvironment& e) { return e.ambient == kDefault.ambient; }, "settings.ambient"},
        EnvCase{"unknown_sky_key", R"({"sky": {"colour": [1, 0, 0]}})",
                [](const SceneEnvironment& e) { return e.sky.top == kDefault.sky.top; }, "unknown key 'colour'"},
        EnvCase{"cube_without_faces_falls_back", R"({"sky": {"mode": "cube"}})",
                [](const SceneEnvironment& e) { return e.sky.mode == render::SkyMode::Gradient; }, "sky.faces"},
        EnvCase{"panorama_without_texture_falls_back", R"({"sky": {"mode": "panorama"}})",
                [](const SceneEnvironment& e) { return e.sky.mode == render::SkyMode::Gradient; }, "sky.texture"},
        EnvCase{"zero_sun_direction", R"({"sun": {"direction": [0, 0, 0]}})",
                [](const SceneEnvironment& e) { return e.sun && e.sun->direction.sqrMagnitude() > 0; }, "sun.direction"},
        EnvCase{"not_an_object", R"([1, 2])",
                [](const SceneEnvironment& e) { return e.fog.mode == render::FogMode::Off; }, "not a JSON object"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zuvo
