// Per-frame cost of the engine core: updating components and by-name messages.
#include <benchmark/benchmark.h>

#include "platform/core/engine.h"

namespace zuvo {
namespace {

class Spinner : public Component {
 public:
  static void describe(TypeBuilder<Spinner>& b) { b.name("BenchSpinner").message("Bump", &Spinner::Bump); }
  float angle = 0;
  int bumps = 0;
  // With the 16,667 microsecond frames used below, this adds about 1.5 per frame.
  void Update() override { angle += 90.0f * Time::deltaTime(); }
  void Bump() { ++bumps; }
};

void FrameWithUpdatingComponents(benchmark::State& state) {
  Engine engine;
  for (int i = 0; i < state.range(0); ++i) engine.createObject("S")->addComponent<Spinner>();
  // One frame runs ahead of the timed loop, so first-frame work on the new components stays out of
  // the measurement.
  engine.runFrame(16'667);
  for (auto _ : state) engine.runFrame(16'667);
  state.counters["components"] = static_cast<double>(state.range(0));
}
BENCHMARK(FrameWithUpdatingComponents)->Arg(1000)->Unit(benchmark::kMicrosecond);

void SendMessageByName(benchmark::State& state) {
  Engine engine;
  GameObject* target = engine.createObject("Target");
  for (int i = 0; i < 4; ++i) target->addComponent<Spinner>();
  // The id is built once outside the loop, so an iteration times the send with a ready id;
  // SendMessageByText passes the text on every send for comparison.
  const MessageId bump("Bump");
  for (auto _ : state) target->sendMessage(bump);
  // Handing the count to DoNotOptimize keeps the result in use, so the compiler cannot treat it as
  // dead.
  benchmark::DoNotOptimize(target->getComponent<Spinner>()->bumps);
}
BENCHMARK(SendMessageByName);

void SendMessageByText(benchmark::State& state) {
  Engine engine;
  GameObject* target = engine.createObject("Target");
  for (int i = 0; i < 4; ++i) target->addComponent<Spinner>();
  for (auto _ : state) target->sendMessage("Bump");
}
BENCHMARK(SendMessageByText);

}  // namespace
}  // namespace zuvo
