// The scripted-input parser (--input): any text is accepted with events in
// time order or rejected with at least one line-numbered error.
#include "fuzz_support.h"
#include "platform/input/input_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zuvo;
  fuzz::quietLog();
  const InputScriptParse parsed = parseInputScript(fuzz::asText(data, size));
  if (!parsed.script) {
    fuzz::require(!parsed.errors.empty(), "a rejected script says why");
    return 0;
  }
  double last = 0;
  for (const ScriptEvent& e : parsed.script->events) {
    fuzz::require(e.time >= last, "events are in time order");
    last = e.time;
  }
  return 0;
}
