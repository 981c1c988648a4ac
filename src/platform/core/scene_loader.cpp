/*
 * Turns scene or template JSON into dormant game objects in two stages. parseSceneText checks the
 * outer shape of the text and keeps the JSON tree in a ParsedScene; buildSceneObjects hands that
 * tree to a Builder used for one build. The Builder goes over the entries in passes, creating
 * objects first and linking parents and filling fields later, so an entry may refer to one further
 * down the file. Problems are appended to the caller's error list, and building carries on with
 * what is valid. Template names go back through the scene manager's loadTemplate, which may start
 * a nested build with its own ids.
 */
#include "platform/core/scene_loader.h"

#include <map>
#include <nlohmann/json.hpp>

#include "platform/core/engine.h"
#include "platform/core/scene_manager.h"
#include "platform/core/tags.h"
#include "platform/io/json_text.h"
#include "platform/math/quaternion.h"

namespace zuvo {

using nlohmann::json;

// Once parseSceneText returns it, root is an object with an 'objects' array, and 'settings', if
// present, is an object. Builder relies on that and keeps pointers into root, so the tree must
// stay alive and unchanged until the build ends.
struct ParsedScene {
  json root;
  std::string source;
};

// Judge success by the returned pointer, not by the error list: an unknown top-level key or a
// 'settings' value of the wrong kind adds an error and still yields a scene. Bad JSON, a root that
// isn't an object or a missing 'objects' array yields null.
std::shared_ptr<ParsedScene> parseSceneText(std::string_view text, const std::string& source,
                                            std::vector<std::string>& errors) {
  auto scene = std::make_shared<ParsedScene>();
  scene->source = source;
  std::string why;
  std::optional<json> root = parseJsonText(text, why);
  if (!root) {
    errors.push_back(source + ": " + why);
    return nullptr;
  }
  if (!root->is_object()) {
    errors.push_back(source + ": the file must hold a JSON object, not " + std::string(jsonKindName(*root)));
    return nullptr;
  }
  scene->root = std::move(*root);
  for (auto& [key, value] : scene->root.items()) {
    if (key != "settings" && key != "objects") errors.push_back(source + ": unknown key " + quotedExcerpt(key));
    (void)value;
  }
  if (auto it = scene->root.find("objects"); it == scene->root.end() || !it->is_array()) {
    errors.push_back(source + ": 'objects' must be an array");
    return nullptr;
  }
  // Erasing the bad value lets sceneSettingsText fall back to "{}", so readers of the settings get
  // an object either way.
  if (auto it = scene->root.find("settings"); it != scene->root.end() && !it->is_object()) {
    errors.push_back(source + ": 'settings' must be an object, not " + std::string(jsonKindName(*it)) + "; ignored");
    scene->root.erase(it);
  }
  return scene;
}

std::string sceneSettingsText(const ParsedScene& scene) {
  auto it = scene.root.find("settings");
  return it == scene.root.end() ? "{}" : it->dump();
}

const std::string& sceneSource(const ParsedScene& scene) { return scene.source; }

// Lets the builder set what only the engine may set: states before any hook.
struct SceneAccess {
  static void setActiveSelf(GameObject& o, bool active) { o.activeSelf_ = active; }
  static void setEnabled(Component& c, bool enabled) { c.enabled_ = enabled; }
  // Appends the child last, so siblings attached in file order stay in that order. The child must
  // have no parent yet, since an old parent's list is not updated here.
  static void attach(Transform& child, Transform& parent) {
    child.parent_ = &parent;
    parent.children_.push_back(&child);
    child.markChanged();
  }
  static void detach(Transform& child) {
    if (child.parent_) child.parent_->detachChild(&child);
    child.parent_ = nullptr;
    child.markChanged();
  }
  // Goes down the whole subtree but leaves activeSelf_ alone, so each object's own active setting
  // survives.
  static void makeDormant(GameObject& o) {
    o.dormant_ = true;
    o.activeInHierarchy_ = false;
    for (Transform* c : o.transform_.children_) makeDormant(c->owner_);
  }
};

namespace {

// Writes v.size() values and leaves the rest of out as the caller filled it, which is how a colour
// without alpha keeps 1. out needs room for maxCount floats. A bad element stops the loop after
// earlier ones were written, so callers read into a local buffer and use it only on success.
bool readFloats(const json& v, size_t minCount, size_t maxCount, float* out) {
  if (!v.is_array() || v.size() < minCount || v.size() > maxCount) return false;
  for (size_t i = 0; i < v.size(); ++i) {
    if (!jsonFloat(v[i], out[i])) return false;
  }
  return true;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Takes text or an array, with alpha 1 when it is left out. Each pair of hex digits becomes one
// part: "#FF8000" gives FF = 255 -> 1, 80 = 128 -> about 0.502 and 00 -> 0. Array values are taken
// as they are, with no clamp to 0..1. out is written only on success.
bool readColor(const json& v, Color& out) {
  if (v.is_string()) {
    const std::string& s = v.get_ref<const std::string&>();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    float parts[4] = {1, 1, 1, 1};
    for (size_t i = 0; i + 1 < s.size(); i += 2) {
      int hi = hexDigit(s[i + 1]), lo = i + 2 < s.size() ? hexDigit(s[i + 2]) : -1;
      if (hi < 0 || lo < 0) return false;
      parts[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {parts[0], parts[1], parts[2], parts[3]};
    return true;
  }
  float c[4] = {1, 1, 1, 1};
  if (!readFloats(v, 3, 4, c)) return false;
  out = {c[0], c[1], c[2], c[3]};
  return true;
}

// The element count picks the meaning: three values are Euler angles, four are a quaternion in x,
// y, z, w order. The quaternion is normalized, so a file may hold one that isn't unit length.
bool readRotation(const json& v, Quat& out) {
  float r[4] = {0, 0, 0, 1};
  if (!readFloats(v, 3, 4, r)) return false;
  out = v.size() == 3 ? Euler(r[0], r[1], r[2]) : Normalize(Quat{r[0], r[1], r[2], r[3]});
  return true;
}

class Builder {
 public:
  Builder(Engine& engine, const ParsedScene& scene, std::vector<std::string>& errors)
      : engine_(engine), scene_(scene), errors_(errors) {}

  std::vector<GameObject*> build() {
    const json& objects = scene_.root.at("objects");
    // Pass 1: objects and components; pass 2: parents; pass 3: fields.
    for (const json& entry : objects) createObject(entry);
    // The passes can't be merged: a parent or ref may name an id further down the file, and
    // validators run on objects whose references are already filled. Object 1 with parent 2 works
    // because both exist before attachParent runs.
    for (auto& p : pending_) attachParent(p);
    for (auto& p : pending_) setFields(p);
    for (auto& p : pending_) validate(p);
    std::vector<GameObject*> order;
    for (auto& p : pending_) {
      if (!p.object) continue;
      collectTree(*p.object, order);
    }
    return order;
  }

 private:
  struct PendingComponent {
    Component* component;
    const json* fields;
  };
  struct Pending {
    const json* entry;
    GameObject* object = nullptr;
    int id = 0;
    std::vector<PendingComponent> components;
  };

  void error(const Pending& p, const std::string& text) {
    std::string who = p.object ? "object " + quotedExcerpt(p.object->name()) : "object";
    errors_.push_back(scene_.source + ": " + who + " (id " + std::to_string(p.id) + "): " + text);
  }

  // Lists an object, then the children that came with its template. Children with an entry of
  // their own are skipped, since build() reaches them at their own place. Entries 1, 2 (a template
  // with a child T) and 3 under 1 give the order 1, 2, T, 3.
  void collectTree(GameObject& o, std::vector<GameObject*>& out) {
    if (std::find(out.begin(), out.end(), &o) != out.end()) return;
    out.push_back(&o);
    for (Transform* child : o.transform().children()) {
      // Children from this file appear in their own order; template children here.
      if (!byObject_.count(&child->gameObject())) collectTree(child->gameObject(), out);
    }
  }

  // An entry without a usable id or template is reported and builds nothing, so later refs to it
  // fail too. Other bad keys are reported and skipped, and the object keeps the value it was
  // created or copied with.
  void createObject(const json& entry) {
    Pending p;
    p.entry = &entry;
    if (!entry.is_object()) {
      errors_.push_back(scene_.source + ": an object entry is not a JSON object");
      return;
    }
    auto idIt = entry.find("id");
    if (idIt == entry.end() || !jsonInt(*idIt, p.id) || p.id <= 0) {
      // jsonInt may have stored a rejected number such as -5 here; the reset makes the message say
      // id 0.
      p.id = 0;
      error(p, "'id' must be a positive integer" + (idIt == entry.end() ? std::string() : ", not " + jsonExcerpt(*idIt)));
      return;
    }
    // The first object built under an id keeps it. ids_ is filled at the end of this method, so an
    // entry that was dropped earlier doesn't block its id for a later one.
    if (ids_.count(p.id)) {
      error(p, "duplicate id");
      return;
    }
    std::string name = "GameObject";
    const auto nameIt = entry.find("name");
    const bool nameGiven = nameIt != entry.end() && nameIt->is_string();
    if (nameGiven) name = nameIt->get<std::string>();
    if (auto t = entry.find("template"); t != entry.end()) {
      if (!t->is_string()) {
        error(p, "'template' must be a template name, not " + std::string(jsonKindName(*t)));
        return;
      }
      GameObject* source = engine_.scenes().loadTemplate(t->get<std::string>());
      if (!source) {
        error(p, "template " + quotedExcerpt(t->get_ref<const std::string&>()) + " not found");
        return;
      }
      p.object = copyDormant(*source);
      // An instance takes the template's name unless the entry has a string of its own; a name of
      // the wrong kind counts as not given and is reported below.
      if (!nameGiven) name = source->name();
    } else {
      p.object = engine_.createDormant(name);
    }
    GameObject& o = *p.object;
    o.setName(name);
    if (nameIt != entry.end() && !nameGiven) error(p, "'name' must be a string, not " + std::string(jsonKindName(*nameIt)));
    static const char* kKeys[] = {"id", "name", "tag", "layer", "active", "parent", "position",
                                  "rotation", "scale", "template", "components"};
    for (auto& [key, value] : entry.items()) {
      (void)value;
      if (std::find(std::begin(kKeys), std::end(kKeys), key) == std::end(kKeys)) error(p, "unknown key " + quotedExcerpt(key));
    }
    if (auto it = entry.find("tag"); it != entry.end()) {
      if (!it->is_string()) error(p, "'tag' must be a tag name, not " + std::string(jsonKindName(*it)));
      else if (!isKnownTag(it->get_ref<const std::string&>())) error(p, "unknown tag " + jsonExcerpt(*it));
      else o.setTag(it->get<std::string>());
    }
    if (auto it = entry.find("layer"); it != entry.end()) {
      int layer = -1;
      if (!jsonInt(*it, layer) || layer < 0 || layer > 31) error(p, "'layer' must be an integer 0..31, not " + jsonExcerpt(*it));
      else o.setLayer(layer);
    }
    if (auto it = entry.find("active"); it != entry.end()) {
      if (!it->is_boolean()) error(p, "'active' must be true or false");
      else SceneAccess::setActiveSelf(o, it->get<bool>());
    }
    float v[3];
    if (auto it = entry.find("position"); it != entry.end()) {
      if (!readFloats(*it, 3, 3, v)) error(p, "'position' must be [x, y, z]");
      else o.transform().setLocalPosition({v[0], v[1], v[2]});
    }
    if (auto it = entry.find("rotation"); it != entry.end()) {
      Quat q;
      if (!readRotation(*it, q)) error(p, "'rotation' must be Euler [x, y, z] or [x, y, z, w]");
      else o.transform().setLocalRotation(q);
    }
    if (auto it = entry.find("scale"); it != entry.end()) {
      if (!readFloats(*it, 3, 3, v)) error(p, "'scale' must be [x, y, z]");
      else o.transform().setLocalScale({v[0], v[1], v[2]});
    }
    if (auto it = entry.find("components"); it != entry.end()) {
      if (!it->is_array()) error(p, "'components' must be an array");
      else
        for (const json& c : *it) createComponent(p, c);
    }
    // From here on refs can find the object. Children copied from a template enter neither map, so
    // a ref can reach the instance's root but not a child inside it, and collectTree can tell the
    // two sorts apart.
    ids_[p.id] = p.object;
    byObject_[p.object] = p.id;
    pending_.push_back(std::move(p));
  }

  GameObject* copyDormant(const GameObject& source) {
    // Instantiate wakes at once; a scene's template instance must wait for the
    // scene's own wake pass, so copy under a dormant holder and detach.
    GameObject* holder = engine_.createDormant("(holder)");
    InstantiateOptions options;
    options.parent = &holder->transform();
    GameObject* copy = engine_.instantiate(source, options);
    // The copy leaves the holder before the holder is destroyed, so that it isn't part of the tree
    // being destroyed.
    SceneAccess::detach(copy->transform());
    SceneAccess::makeDormant(*copy);
    engine_.destroy(holder);
    return copy;
  }

  void createComponent(Pending& p, const json& c) {
    if (!c.is_object()) {
      error(p, "a component must be an object, not " + std::string(jsonKindName(c)));
      return;
    }
    auto typeIt = c.find("type");
    if (typeIt == c.end() || !typeIt->is_string()) {
      error(p, "a component's 'type' must be a type name" +
                   (typeIt == c.end() ? std::string() : ", not " + std::string(jsonKindName(*typeIt))));
      return;
    }
    for (auto& [key, value] : c.items()) {
      (void)value;
      if (key != "type" && key != "enabled" && key != "fields") error(p, "component: unknown key " + quotedExcerpt(key));
    }
    const std::string typeName = typeIt->get<std::string>();
    const TypeInfo* type = ComponentRegistry::instance().find(typeName);
    if (!type) {
      error(p, "unknown component type " + quotedExcerpt(typeName));
      return;
    }
    Component* comp = p.object->addComponent(*type);
    if (!comp) return;
    if (auto it = c.find("enabled"); it != c.end()) {
      if (!it->is_boolean()) error(p, typeName + ": 'enabled' must be true or false");
      else SceneAccess::setEnabled(*comp, it->get<bool>());
    }
    const json* fields = nullptr;
    if (auto it = c.find("fields"); it != c.end()) {
      if (!it->is_object()) error(p, typeName + ": 'fields' must be an object");
      else fields = &*it;
    }
    // Listed even with no fields, because validate still has to check its defaults.
    p.components.push_back({comp, fields});
  }

  // A missing parent or 0 leaves the object a root. A parent that can't be used is reported and
  // also leaves it a root, so the object itself is not dropped.
  void attachParent(Pending& p) {
    auto it = p.entry->find("parent");
    int parentId = -1;
    if (it == p.entry->end() || (jsonInt(*it, parentId) && parentId == 0)) return;
    if (!it->is_number_integer()) {
      error(p, "'parent' must be an id, not " + std::string(jsonKindName(*it)));
      return;
    }
    if (!jsonInt(*it, parentId) || !ids_.count(parentId)) {
      error(p, "parent " + jsonExcerpt(*it) + " is not an id in this file");
      return;
    }
    GameObject* parent = ids_[parentId];
    // Walks up from the wanted parent; meeting the object itself means the link would close a
    // ring. With 1 under 2 and 2 under 1, entry 1 attaches first, then the walk for 2 goes 1 -> 2
    // and stops, so 2 stays a root. The walk ends because earlier links passed the same test.
    for (Transform* t = &parent->transform(); t; t = t->parent()) {
      if (t == &p.object->transform()) {
        error(p, "parent chain loops");
        return;
      }
    }
    SceneAccess::attach(p.object->transform(), parent->transform());
  }

  void setFields(Pending& p) {
    for (auto& pc : p.components) {
      if (!pc.fields) continue;
      const TypeInfo& type = pc.component->type();
      for (auto& [key, value] : pc.fields->items()) {
        const FieldInfo* f = type.findField(key);
        if (!f) {
          error(p, type.name + ": unknown field " + quotedExcerpt(key));
          continue;
        }
        std::string why;
        if (!assign(*f, *pc.component, value, why)) error(p, type.name + "." + key + ": " + why);
      }
    }
  }

  // Components that came with a template copy aren't in this list; they were checked when the
  // template itself was built.
  void validate(Pending& p) {
    for (auto& pc : p.components) {
      std::vector<std::string> problems;
      for (auto& check : pc.component->type().validators) check(*pc.component, problems);
      for (auto& text : problems) error(p, pc.component->type().name + ": " + text);
    }
  }

  // For an array field the storage is resized first, then filled in place. A bad element ends it:
  // [1, 2, "x"] for an int array leaves three slots with the first two set and reports "element 2:
  // ...". Indexes in messages start at 0.
  bool assign(const FieldInfo& f, Component& c, const json& value, std::string& why) {
    void* base = f.address(c);
    if (!f.isArray) return assignOne(f, base, value, why);
    if (!value.is_array()) {
      why = "expected an array";
      return false;
    }
    f.resize(base, value.size());
    for (size_t i = 0; i < value.size(); ++i) {
      if (!assignOne(f, f.element(base, i), value[i], why)) {
        why = "element " + std::to_string(i) + ": " + why;
        return false;
      }
    }
    return true;
  }

  // p must point to storage of the type that f.kind names, since the casts are unchecked. For an
  // array field, kind describes one element.
  bool assignOne(const FieldInfo& f, void* p, const json& v, std::string& why) {
    float tmp[4] = {0, 0, 0, 0};
    switch (f.kind) {
      case FieldKind::Int:
        if (!jsonInt(v, *static_cast<int*>(p))) return fail(why, "expected an integer, not " + jsonExcerpt(v));
        return true;
      case FieldKind::Float:
        if (!jsonFloat(v, *static_cast<float*>(p))) return fail(why, "expected a number, not " + jsonExcerpt(v));
        return true;
      case FieldKind::Bool:
        if (!v.is_boolean()) return fail(why, "expected true or false");
        *static_cast<bool*>(p) = v.get<bool>();
        return true;
      case FieldKind::String:
        if (!v.is_string()) return fail(why, "expected a string");
        *static_cast<std::string*>(p) = v.get<std::string>();
        return true;
      case FieldKind::Vec2:
        if (!readFloats(v, 2, 2, tmp)) return fail(why, "expected [x, y]");
        *static_cast<Vec2*>(p) = {tmp[0], tmp[1]};
        return true;
      case FieldKind::Vec3:
        if (!readFloats(v, 3, 3, tmp)) return fail(why, "expected [x, y, z]");
        *static_cast<Vec3*>(p) = {tmp[0], tmp[1], tmp[2]};
        return true;
      case FieldKind::Quat:
        if (!readRotation(v, *static_cast<Quat*>(p))) return fail(why, "expected Euler [x, y, z] or [x, y, z, w]");
        return true;
      case FieldKind::Color:
        if (!readColor(v, *static_cast<Color*>(p))) return fail(why, "expected [r, g, b(, a)] or \"#RRGGBB(AA)\"");
        return true;
      case FieldKind::Enum: {
        if (!v.is_string()) return fail(why, "expected one of the names " + enumList(f));
        // The stored value is the position in enumNames, so the third name is written as 2. The
        // list must therefore follow the enumerators' order from 0, and the member is written as
        // an int.
        auto it = std::find(f.enumNames.begin(), f.enumNames.end(), v.get_ref<const std::string&>());
        if (it == f.enumNames.end()) return fail(why, quotedExcerpt(v.get_ref<const std::string&>()) + " is not one of " + enumList(f));
        *static_cast<int*>(p) = static_cast<int>(it - f.enumNames.begin());
        return true;
      }
      case FieldKind::Object: {
        GameObject* target = nullptr;
        if (!resolveTarget(v, target, why, true)) return false;
        *static_cast<ObjectRef*>(p) = ObjectRef(target);
        return true;
      }
      case FieldKind::Component: {
        GameObject* target = nullptr;
        if (!resolveTarget(v, target, why, true)) return false;
        // null in the file is valid and clears the reference.
        if (!target) {
          f.writeRef(p, SlotId{});
          return true;
        }
        // The first component that fits wins, in the order the object holds them. For a template
        // only the root object is searched, not its children.
        for (auto& comp : target->components()) {
          if (f.acceptsComponent(comp.get())) {
            f.writeRef(p, comp->slot());
            return true;
          }
        }
        return fail(why, "object '" + target->name() + "' has no component of the field's type");
      }
    }
    return fail(why, "unsupported field kind");
  }

  // Leaves out untouched for null, so the caller must start it at nullptr to get an empty
  // reference. An object must have exactly one key, so {"ref": 3, "template": "gun"} is refused
  // rather than resolved by either.
  bool resolveTarget(const json& v, GameObject*& out, std::string& why, bool allowTemplate) {
    if (v.is_null()) return true;
    if (v.is_object() && v.size() == 1 && v.contains("ref") && v.at("ref").is_number_integer()) {
      int id = 0;
      auto it = jsonInt(v.at("ref"), id) ? ids_.find(id) : ids_.end();
      if (it == ids_.end()) return fail(why, "ref " + jsonExcerpt(v.at("ref")) + " is not an id in this file");
      out = it->second;
      return true;
    }
    if (allowTemplate && v.is_object() && v.size() == 1 && v.contains("template") && v.at("template").is_string()) {
      out = engine_.scenes().loadTemplate(v.at("template").get_ref<const std::string&>());
      if (!out) return fail(why, "template " + quotedExcerpt(v.at("template").get_ref<const std::string&>()) + " not found");
      return true;
    }
    return fail(why, "expected {\"ref\": id}, {\"template\": name} or null");
  }

  static std::string enumList(const FieldInfo& f) {
    std::string s;
    for (auto& n : f.enumNames) s += (s.empty() ? "" : ", ") + n;
    return "[" + s + "]";
  }
  static bool fail(std::string& why, std::string text) {
    why = std::move(text);
    return false;
  }

  Engine& engine_;
  const ParsedScene& scene_;
  std::vector<std::string>& errors_;
  std::vector<Pending> pending_;
  std::map<int, GameObject*> ids_;
  std::map<GameObject*, int> byObject_;
};

}  // namespace

std::vector<GameObject*> buildSceneObjects(Engine& engine, const ParsedScene& scene, std::vector<std::string>& errors) {
  Builder builder(engine, scene, errors);
  return builder.build();
}

}  // namespace zuvo
