#pragma once
// Scene texts that translate themselves when they start: the shown text, in
// capitals, is the key; the row of the stored language gives the text. A
// translation of one character or none is not applied, so a key missing from
// the table leaves the scene's English text in place.
//
// Lokalisaattori translates a 3D text mesh (`myText`, or the own one when
// unset). LokalisaattoriUI translates an interface text: ours are text meshes
// under the orthographic interface camera, always the object's own.
#include <string>

#include "platform/core/component.h"
#include "platform/render/text_mesh_component.h"

namespace zuvo {

class Lokalisaattori : public Component {
 public:
  static void describe(TypeBuilder<Lokalisaattori>& b);

  int language = 1;                 // replaced by the stored language at start
  std::string key = "start new game";  // replaced by the shown text at start
  Ref<TextMesh> myText;             // optional

  void Start() override;
};

class LokalisaattoriUI : public Component {
 public:
  static void describe(TypeBuilder<LokalisaattoriUI>& b);

  int language = 1;
  std::string key = "start new game";
  Ref<TextMesh> myText;  // the own text mesh, taken at start

  void Start() override;
};

// What both do at start, on `text`; `language` and `key` take the values used.
void translateSceneText(const Component& owner, TextMesh* text, int& language, std::string& key);

}  // namespace zuvo
