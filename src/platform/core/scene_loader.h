#pragma once
// Reads scene and template files (JSON) and builds their objects.
//
// File layout:
//   { "settings": { ...render, fog, sky, navmesh... },     (optional)
//     "objects": [
//       { "id": 1, "name": "Manager", "tag": "Untagged", "layer": 0, "active": true,
//         "parent": 0, "position": [x,y,z], "rotation": [x,y,z] (Euler degrees) or [x,y,z,w],
//         "scale": [x,y,z], "template": "police_car" (an instance of a template),
//         "components": [ { "type": "GeneralManager", "enabled": true,
//                           "fields": { "bonusHilut": 20, "target": {"ref": 3},
//                                       "gunPrefab": {"template": "gun"} } } ] } ] }
// Field values: numbers, booleans, strings, [x,y(,z)] vectors, colours as
// [r,g,b(,a)] or "#RRGGBB(AA)", enum names, {"ref": id} for objects and
// components of the same file, {"template": name} for templates, null, and
// arrays of these. Omitted fields keep their constructor defaults. Unknown
// types or fields and wrong kinds are errors, reported together; what is
// valid is still built.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zuvo {

class Engine;
class GameObject;
class SceneManager;
struct ParsedScene;

std::shared_ptr<ParsedScene> parseSceneText(std::string_view text, const std::string& source,
                                            std::vector<std::string>& errors);

// Builds dormant objects in file order (template instances with their
// subtrees); references are resolved and validators run. Nothing wakes yet.
std::vector<GameObject*> buildSceneObjects(Engine& engine, const ParsedScene& scene, std::vector<std::string>& errors);

std::string sceneSettingsText(const ParsedScene& scene);
const std::string& sceneSource(const ParsedScene& scene);

}  // namespace zuvo
