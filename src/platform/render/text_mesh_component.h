#pragma once
// The TextMesh component: UTF-8 text drawn as glyph quads in its object's xy
// plane, facing -z (read by a camera looking along +z), for 3D labels and the
// interface text under an orthographic camera. "\n" breaks lines; glyphs the
// font lacks show as "?". The layout is rebuilt when the text or its layout
// fields change; colour changes cost nothing. Unlit, alpha blended, unfogged.
#include <string>

#include "platform/render/mesh_asset.h"
#include "platform/render/per_instance.h"
#include "platform/render/renderer_component.h"

namespace zuvo {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class TextAlignment { Left, Center, Right };

class TextMesh : public Renderer {
 public:
  static void describe(TypeBuilder<TextMesh>& b);
  void OnEnable() override;

  std::string text;
  Color color = Color::white();
  float characterSize = 0.1f;  // metres: the height of one line of the font
  TextAnchor anchor = TextAnchor::UpperLeft;
  TextAlignment alignment = TextAlignment::Left;
  float lineSpacing = 1;  // multiple of the font's line advance
  // Fit to width: when above 0, a text wider than this many metres is drawn
  // with a smaller character size so that its widest line fits (a long
  // translation shrinks to its plate); narrower texts keep characterSize.
  float maxWidth = 0;

  // The glyph mesh for the current text (null without text or font), and its size in metres.
  MeshAssetPtr layoutMesh() const;
  Vec2 layoutSize() const;
  // The character size drawn: characterSize, or less when maxWidth shrank the text.
  float fittedCharacterSize() const;
  int missingGlyphs() const;  // characters shown as "?"

 private:
  struct Layout {
    bool done = false;
    std::string text;
    float characterSize = 0, lineSpacing = 0, maxWidth = 0;
    TextAnchor anchor{};
    TextAlignment alignment{};
    std::shared_ptr<MeshAsset> mesh;
    Vec2 size;
    float fittedSize = 0;
    int missing = 0;
  };
  const Layout& layout() const;
  mutable PerInstance<Layout> layout_;
};

}  // namespace zuvo
