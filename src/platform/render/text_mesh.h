#pragma once
// Lays out UTF-8 text with a FontAtlas into a mesh of glyph quads in the xy
// plane, facing -z (read by a camera looking along +z), for 3D text and the
// interface text under an orthographic camera. Draw it with
// Material::textured(atlas texture): colour comes from the vertex colours.
// Units: characterSize metres per font pixel height. Cost: 4 vertices per glyph.
#include <string_view>

#include "platform/render/font_atlas.h"
#include "platform/render/mesh_data.h"

namespace zuvo::render {

enum class TextAnchor : uint8_t {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};
enum class TextAlignment : uint8_t { Left, Center, Right };

struct TextStyle {
  float characterSize = 0.1f;  // world height of the font's pixel height, metres
  float lineSpacing = 1;       // multiple of the font's line advance
  TextAnchor anchor = TextAnchor::UpperLeft;
  TextAlignment alignment = TextAlignment::Left;
  Color color = Color::white();
};

struct TextLayout {
  MeshData mesh;
  float width = 0, height = 0;  // block size, metres
  int lines = 0;
  int glyphs = 0;   // quads emitted
  int missing = 0;  // characters shown as "?"
};

// '\n' starts a new line, '\r' is ignored, tabs count as spaces, other
// control characters are dropped; characters missing from the atlas become "?".
TextLayout buildTextMesh(const FontAtlas& atlas, std::string_view utf8, const TextStyle& style);
// The same into `out` (replaced), reusing its mesh's storage.
void buildTextMesh(const FontAtlas& atlas, std::string_view utf8, const TextStyle& style, TextLayout& out);

}  // namespace zuvo::render
