// Scene and template files with values of the wrong JSON kind: every one is a
// load error naming the file, the object and the key, and nothing throws.
#include <fstream>

#include "core_test_support.h"
#include "platform/core/scene_loader.h"
#include "support/temp_folder.h"

namespace zuvo::test {
namespace {

// Writes small JSON files into a temporary folder, loads them through the real scene loader and
// checks both the logged message and what was still built. Most tests walk a table of cases,
// splicing one bad value into an otherwise valid file and capturing the log around the load. Two
// outcomes are kept apart: a file that cannot be used at all leaves the active scene in place,
// while a bad member is reported and the rest of the scene activates. KindProbe supplies the
// component fields that the bad values are aimed at.
enum class KindMode { Idle, Chase };

// Has a field for each kind of value tried in the field table below. The names given for mode
// stand in the order of the enumerators, and the registered name is what a file's "type" has to
// match.
class KindProbe : public Component {
 public:
  static void describe(TypeBuilder<KindProbe>& b) {
    b.name("KindProbe")
        .field("count", &KindProbe::count)
        .field("speed", &KindProbe::speed)
        .field("flag", &KindProbe::flag)
        .field("label", &KindProbe::label)
        .field("offset", &KindProbe::offset)
        .field("turn", &KindProbe::turn)
        .field("tint", &KindProbe::tint)
        .field("mode", &KindProbe::mode, {"Idle", "Chase"})
        .field("target", &KindProbe::target)
        .field("peer", &KindProbe::peer)
        .field("numbers", &KindProbe::numbers);
  }
  // Starts at 1 rather than 0, so a bad value wrongly stored as zero would be noticed by the check
  // that defaults are kept.
  int count = 1;
  float speed = 0;
  bool flag = false;
  std::string label;
  Vec3 offset;
  Quat turn;
  Color tint;
  KindMode mode = KindMode::Idle;
  ObjectRef target;
  Ref<KindProbe> peer;
  std::vector<int> numbers;
};

class SceneKinds : public EngineTest {
 protected:
  // Scenes and templates share one folder, but "kinds" is the only registered scene name; the
  // tests reach templates through loadTemplate() by file name.
  void SetUp() override {
    EngineTest::SetUp();
    ComponentRegistry::instance().add<KindProbe>();
    engine.scenes().setSceneFolder(folder_.path());
    engine.scenes().setTemplateFolder(folder_.path());
    engine.scenes().setRegistry({"kinds"});
  }
  // Loads a scene with this text; true when this load activated it.
  bool loadText(const std::string& text) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the loader opens the file.
    std::ofstream(folder_.file("kinds.json")) << text;
    const int before = engine.scenes().activationCount();
    engine.scenes().loadScene("kinds");
    frame();
    // The name alone proves nothing once an earlier case has activated "kinds", so the activation
    // count must also have gone up by exactly one.
    return engine.scenes().activationCount() == before + 1 && engine.scenes().activeName() == "kinds";
  }
  void writeTemplate(const std::string& name, const std::string& text) { std::ofstream(folder_.file(name + ".json")) << text; }

 private:
  TempFolder folder_{"scene-kinds"};
};

TEST_F(SceneKinds, WrongKindsOfTheFileItselfAreErrorsAndTheSceneStays) {
  struct Case {
    const char* text;
    const char* error;
    bool loads;
  };
  const Case cases[] = {
      {"[]", "must hold a JSON object, not an array", false},
      {"\"scene\"", "must hold a JSON object, not a string", false},
      {R"({"objects": {}})", "'objects' must be an array", false},
      {R"({"objects": "none"})", "'objects' must be an array", false},
      {R"({"objects": [], "settings": 5})", "'settings' must be an object, not an integer", true},
      {R"({"objects": [], "settings": [1, 2]})", "'settings' must be an object, not an array", true},
      {R"({"objects": [5]})", "an object entry is not a JSON object", true},
      {R"({"objects": [], "extra": 1})", "unknown key 'extra'", true},
      {"{\"objects\": [\n  {\"id\": 1, \"position\": [1e999, 0, 0]}]}", "kinds.json: line 2, column 30: number overflow", false},
      {R"({"objects": [{"id": 1)", "kinds.json: line 1, column 22: syntax error", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    LogCapture logs;
    EXPECT_EQ(loadText(c.text), c.loads);
    EXPECT_TRUE(logs.contains("kinds.json: ")) << "the file is named";
    EXPECT_TRUE(logs.contains(c.error));
    // Settings of the wrong kind fall back to an empty object, the same text a scene without
    // settings gives. After a refused load the settings belong to the scene that stayed, so they
    // are not checked.
    if (c.loads) {
      EXPECT_EQ(engine.scenes().activeSettings(), "{}");
    }
  }
}

// A bad key costs that key or component, not the scene: the second object in the same file must
// still be built.
TEST_F(SceneKinds, WrongKindsOfEveryObjectKeyAreErrorsNamingObjectAndKey) {
  struct Case {
    const char* members;  // after "id": 1
    const char* error;
  };
  // The large integers are chosen to look valid if cut to 32 bits. Layer 4294967304 is 2^32 + 8
  // and would become layer 8; parent 4294967298 is 2^32 + 2 and would become 2, the id of the
  // other object. The position 1e300 fits a double but not a float.
  const Case cases[] = {
      {R"("name": [])", "'name' must be a string, not an array"},
      {R"("name": 5)", "'name' must be a string, not an integer"},
      {R"("name": null)", "'name' must be a string, not null"},
      {R"("tag": 5)", "'tag' must be a tag name, not an integer"},
      {R"("tag": ["Player"])", "'tag' must be a tag name, not an array"},
      {R"("layer": "8")", "'layer' must be an integer 0..31, not \"8\""},
      {R"("layer": 8.5)", "'layer' must be an integer 0..31"},
      {R"("layer": 4294967304)", "'layer' must be an integer 0..31"},
      {R"("active": 1)", "'active' must be true or false"},
      {R"("parent": "2")", "'parent' must be an id, not a string"},
      {R"("parent": {"ref": 2})", "'parent' must be an id, not an object"},
      {R"("parent": 4294967298)", "parent 4294967298 is not an id"},
      {R"("position": "here")", "'position' must be [x, y, z]"},
      {R"("position": [1, "2", 3])", "'position' must be [x, y, z]"},
      {R"("position": [1e300, 0, 0])", "'position' must be [x, y, z]"},
      {R"("rotation": {"y": 90})", "'rotation' must be Euler"},
      {R"("scale": true)", "'scale' must be [x, y, z]"},
      {R"("template": 5)", "'template' must be a template name, not an integer"},
      {R"("template": {"name": "crate"})", "'template' must be a template name, not an object"},
      {R"("components": {})", "'components' must be an array"},
      {R"("components": [5])", "a component must be an object, not an integer"},
      {R"("components": [{"type": 5}])", "a component's 'type' must be a type name, not an integer"},
      {R"("components": [{"fields": {}}])", "a component's 'type' must be a type name"},
      {R"("components": [{"type": "KindProbe", "enabled": "yes"}])", "KindProbe: 'enabled' must be true or false"},
      {R"("components": [{"type": "KindProbe", "fields": []}])", "KindProbe: 'fields' must be an object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.members);
    LogCapture logs;
    EXPECT_TRUE(loadText(std::string(R"({"objects": [{"id": 1, )") + c.members + "}, {\"id\": 2, \"name\": \"Other\"}]}"));
    EXPECT_TRUE(logs.contains("kinds.json: object")) << "file and object are named";
    EXPECT_TRUE(logs.contains("(id 1): ")) << "the object's id is named";
    EXPECT_TRUE(logs.contains(c.error));
    EXPECT_NE(engine.find("Other"), nullptr) << "what is valid is still built";
  }
  LogCapture logs;
  // One log capture can serve the whole loop because each expected message ends with the id that
  // was tried. 4294967297 is 2^32 + 1, which would pass as id 1 if it were cut to 32 bits.
  for (const char* id : {R"("1")", "0", "-3", "1.5", "4294967297", "null"}) {
    SCOPED_TRACE(id);
    EXPECT_TRUE(loadText(std::string(R"({"objects": [{"id": )") + id + "}]}"));
    EXPECT_TRUE(logs.contains("'id' must be a positive integer, not " + std::string(id)));
  }
}

TEST_F(SceneKinds, WrongKindsOfComponentFieldsAreErrorsNamingTypeAndField) {
  struct Case {
    const char* field;
    const char* value;
    const char* error;
  };
  // 3000000000 is an integer but lies above the int maximum of 2147483647, and 1e300 is beyond the
  // float range. A tint takes three or four numbers, so two are too few. Array elements are
  // counted from 0: in [1, "2"] the bad one is element 1.
  const Case cases[] = {
      {"count", R"("3")", "KindProbe.count: expected an integer, not \"3\""},
      {"count", "1.5", "KindProbe.count: expected an integer"},
      {"count", "3000000000", "KindProbe.count: expected an integer"},
      {"speed", R"("fast")", "KindProbe.speed: expected a number"},
      {"speed", "1e300", "KindProbe.speed: expected a number"},
      {"flag", "1", "KindProbe.flag: expected true or false"},
      {"label", "5", "KindProbe.label: expected a string"},
      {"label", "[\"a\"]", "KindProbe.label: expected a string"},
      {"offset", "[1, 2]", "KindProbe.offset: expected [x, y, z]"},
      {"offset", "{\"x\": 1}", "KindProbe.offset: expected [x, y, z]"},
      {"turn", "90", "KindProbe.turn: expected Euler"},
      {"tint", R"("red")", "KindProbe.tint: expected [r, g, b(, a)]"},
      {"tint", "[1, 0]", "KindProbe.tint: expected [r, g, b(, a)]"},
      {"mode", "1", "KindProbe.mode: expected one of the names [Idle, Chase]"},
      {"target", "2", "KindProbe.target: expected {\"ref\": id}"},
      {"target", R"({"ref": "2"})", "KindProbe.target: expected {\"ref\": id}"},
      {"target", R"({"template": 5})", "KindProbe.target: expected {\"ref\": id}"},
      {"peer", R"({"ref": 4294967298})", "KindProbe.peer: ref 4294967298 is not an id"},
      {"numbers", "5", "KindProbe.numbers: expected an array"},
      {"numbers", R"([1, "2"])", "KindProbe.numbers: element 1: expected an integer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " = " + c.value);
    LogCapture logs;
    EXPECT_TRUE(loadText(std::string(R"({"objects": [{"id": 1, "name": "Probe", "components": [{"type": "KindProbe", "fields": {")") +
                         c.field + "\": " + c.value + "}}]}]}"));
    // The whole prefix is matched, so file, object name, id, type and field must appear together
    // in one message.
    EXPECT_TRUE(logs.contains("kinds.json: object 'Probe' (id 1): " + std::string(c.error)));
    KindProbe* probe = engine.find("Probe")->getComponent<KindProbe>();
    ASSERT_NE(probe, nullptr);
    // No case gives count a valid value, so it must read 1 in all of them, including those where
    // another field was the bad one.
    EXPECT_EQ(probe->count, 1) << "a bad value keeps the default";
  }
}

// The same split as for scenes: wrong kinds inside a readable template are logged and the template
// is still returned, while a syntax error gives null.
TEST_F(SceneKinds, ATemplateWithWrongKindsLoadsWithErrorsAndABrokenOneIsNoTemplate) {
  writeTemplate("odd", R"({"objects": [{"id": 1, "name": [], "layer": "x", "components": [{"type": "KindProbe", "fields": {"count": {}}}]}]})");
  writeTemplate("cut", R"({"objects": [{"id": 1, "name": "Cut")");
  LogCapture logs;
  GameObject* odd = engine.scenes().loadTemplate("odd");
  ASSERT_NE(odd, nullptr);
  // The rejected name leaves the default one, and the messages use it too, even the one that
  // reports the bad name.
  EXPECT_EQ(odd->name(), "GameObject");
  EXPECT_TRUE(logs.contains("odd.json: object 'GameObject' (id 1): 'name' must be a string"));
  EXPECT_TRUE(logs.contains("odd.json: object 'GameObject' (id 1): KindProbe.count: expected an integer"));
  EXPECT_EQ(engine.scenes().loadTemplate("cut"), nullptr);
  // The cut text is 36 characters long, so the parser runs out of input at column 37.
  EXPECT_TRUE(logs.contains("cut.json: line 1, column 37: syntax error")) << logs.lines.back();
}

// The three long values reach the log by different ways: the name is valid and labels the object
// in messages, while the tag and the component type are reported as unknown.
TEST_F(SceneKinds, LongValuesAreCutInMessages) {
  LogCapture logs;
  const std::string longText(5000, 'q');
  EXPECT_TRUE(loadText(R"({"objects": [{"id": 1, "name": ")" + longText + R"(", "tag": ")" + longText +
                       R"(", "components": [{"type": ")" + longText + R"("}]}]})"));
  // Without this check an empty log would let the length loop pass without testing anything.
  ASSERT_FALSE(logs.lines.empty());
  for (const std::string& line : logs.lines) EXPECT_LT(line.size(), 400u) << line.substr(0, 200);
  EXPECT_TRUE(logs.contains("unknown tag \"qqqq"));
}

// A parser that recursed once per bracket could run out of stack at 200000 levels, so the depth
// limit has to stop it while reading. This counts as a failed read of the whole file, not as bad
// settings, and the scene does not activate.
TEST_F(SceneKinds, DeepNestingInTheSettingsIsAReadErrorNotACrash) {
  LogCapture logs;
  const std::string deep = std::string(200000, '[') + std::string(200000, ']');
  EXPECT_FALSE(loadText(R"({"settings": {"navmesh": )" + deep + R"(}, "objects": []})"));
  EXPECT_TRUE(logs.contains("kinds.json: line 1, column "));
  EXPECT_TRUE(logs.contains("nested deeper than 64 levels"));
  EXPECT_TRUE(logs.contains("could not be read"));
}

}  // namespace
}  // namespace zuvo::test
