// The cost of reading the game's JSON through the checked parser (nesting
// pre-scan, positioned errors) against the library's own parser, on the
// largest shipped scene.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "platform/io/files.h"
#include "platform/io/json_text.h"

namespace zuvo {
namespace {

const std::string& mallSceneText() {
  static const std::string text = readFile(assetRoot() + "/scenes/mall.json").value_or("{}");
  return text;
}

void ParseMallSceneChecked(benchmark::State& state) {
  std::string error;
  for (auto _ : state) benchmark::DoNotOptimize(parseJsonText(mallSceneText(), error));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * mallSceneText().size()));
}
BENCHMARK(ParseMallSceneChecked)->Unit(benchmark::kMicrosecond);

void ParseMallSceneLibraryOnly(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(mallSceneText(), nullptr, false));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * mallSceneText().size()));
}
BENCHMARK(ParseMallSceneLibraryOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zuvo
