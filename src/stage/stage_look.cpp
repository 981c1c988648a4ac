/*
 * A fixed table searched from the top by exact, case-sensitive scene name.
 */
#include "stage/stage_look.h"

#include <array>
#include <utility>

#include "common/setting_keys.h"
#include "platform/core/engine.h"
#include "platform/storage/settings_store.h"

namespace zuvo {

namespace {
// Each pair is sky, then texture. The two part ways from "rallycross" on: it shares sky 0 with
// "mall" but has texture 15. The array size must grow with a new row.
constexpr std::array<std::pair<std::string_view, StageLook>, 19> kStageLooks = {{
    {"mall", {0, 0}},        {"suburbia", {1, 1}},     {"cemetery", {2, 2}},    {"highway", {3, 3}},
    {"square", {4, 4}},      {"oldtown", {5, 5}},      {"desert", {6, 6}},      {"arena", {7, 7}},
    {"airport", {8, 8}},     {"beach", {9, 9}},        {"hockey", {10, 10}},    {"finland", {11, 11}},
    {"trailerpark", {12, 12}}, {"launchsite", {13, 13}}, {"moon", {14, 14}},    {"rallycross", {0, 15}},
    {"lakeside", {0, 16}},   {"forest", {0, 17}},      {"aftermath", {kApocalypseSky, kApocalypseTexture}},
}};
}  // namespace

StageLook stageLookFor(std::string_view sceneName) {
  for (const auto& [key, look] : kStageLooks)
    if (key == sceneName) return look;
  // An unknown name thus looks like "mall".
  return {};
}


}  // namespace zuvo
