/*
 * Keeps the laid-out mesh of a TextMesh and rebuilds it on demand. The getters at the end all go
 * through layout(), which compares the fields with the copies taken at the last build and returns
 * the kept result when they match, so game code can write a field without telling anyone. OnEnable
 * registers the component with the render module if there is one.
 */
#include "platform/render/text_mesh_component.h"

#include "platform/render/font_library.h"
#include "platform/render/render_module.h"
#include "platform/render/text_mesh.h"

namespace zuvo {

// layout() casts these enums by number, so both versions must list their values in the same order.
// Comparing the last value catches an added or removed entry.
static_assert(static_cast<int>(render::TextAnchor::LowerRight) == static_cast<int>(TextAnchor::LowerRight));
static_assert(static_cast<int>(render::TextAlignment::Right) == static_cast<int>(TextAlignment::Right));

void TextMesh::describe(TypeBuilder<TextMesh>& b) {
  b.name("TextMesh")
      .field("text", &TextMesh::text)
      .field("color", &TextMesh::color)
      .field("characterSize", &TextMesh::characterSize)
      .field("anchor", &TextMesh::anchor,
             {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight", "LowerLeft",
              "LowerCenter", "LowerRight"})
      .field("alignment", &TextMesh::alignment, {"Left", "Center", "Right"})
      .field("lineSpacing", &TextMesh::lineSpacing)
      .field("maxWidth", &TextMesh::maxWidth)
      .validate([](const TextMesh& t, std::vector<std::string>& errors) {
        // The negated comparisons also reject NaN.
        if (!(t.characterSize > 0)) errors.push_back("characterSize must be positive");
        if (!(t.maxWidth >= 0)) errors.push_back("maxWidth must be 0 (no fit) or positive");
        if (!(t.lineSpacing > 0)) errors.push_back("lineSpacing must be positive");
      });
}

void TextMesh::OnEnable() {
  if (RenderModule* m = RenderModule::find()) m->track(*this);
}

const TextMesh::Layout& TextMesh::layout() const {
  Layout& l = *layout_;
  // A new field that affects the layout must be added both here and to the copies below, or
  // changing it would leave the old mesh in place.
  if (l.done && l.text == text && l.characterSize == characterSize && l.lineSpacing == lineSpacing &&
      l.maxWidth == maxWidth && l.anchor == anchor && l.alignment == alignment)
    return l;
  l.done = true;
  l.text = text;
  l.characterSize = characterSize;
  l.maxWidth = maxWidth;
  l.lineSpacing = lineSpacing;
  l.anchor = anchor;
  l.alignment = alignment;
  l.size = {};
  l.missing = 0;
  l.fittedSize = characterSize;
  const render::FontAtlas* font = sharedFont();
  if (!font || text.empty()) {
    l.mesh = nullptr;
    return l;
  }
  render::TextStyle style;
  style.characterSize = characterSize > 0 ? characterSize : 0.1f;
  style.lineSpacing = lineSpacing > 0 ? lineSpacing : 1.0f;
  style.anchor = static_cast<render::TextAnchor>(static_cast<int>(anchor));
  style.alignment = static_cast<render::TextAlignment>(static_cast<int>(alignment));
  style.color = Color::white();  // the colour is the material's, so changing it needs no new layout
  // Built into the kept mesh's storage (swapped in and out: no copies), so
  // text that changes every frame allocates nothing once warm.
  render::TextLayout built;
  // From here until the swap back, the kept asset does not hold its mesh, so nothing may read it
  // in between.
  if (l.mesh) std::swap(built.mesh, l.mesh->data);
  render::buildTextMesh(*font, text, style, built);
  // Text 4 m wide at size 0.1 with a maxWidth of 2 is rebuilt at size 0.05.
  if (maxWidth > 0 && built.width > maxWidth) {
    // Glyph advances scale with the character size, so one rebuild fits.
    style.characterSize *= maxWidth / built.width;
    render::buildTextMesh(*font, text, style, built);
  }
  l.fittedSize = style.characterSize;
  l.size = {built.width, built.height};
  l.missing = built.missing;
  if (l.mesh) {
    std::swap(built.mesh, l.mesh->data);  // same asset, new version: one re-upload
    ++l.mesh->version;
  } else if (!built.mesh.empty()) {
    l.mesh = makeMeshAsset(std::move(built.mesh));
  }
  // Text made of spaces has a size but no quads, so the mesh is dropped and the next visible text
  // gets a new asset.
  if (l.mesh && l.mesh->data.empty()) l.mesh = nullptr;
  return l;
}

MeshAssetPtr TextMesh::layoutMesh() const { return layout().mesh; }
Vec2 TextMesh::layoutSize() const { return layout().size; }
float TextMesh::fittedCharacterSize() const { return layout().fittedSize; }
int TextMesh::missingGlyphs() const { return layout().missing; }

}  // namespace zuvo
