#pragma once
// Textures by name for the component layer, held in the render module's
// RenderResources: the built-in procedural ones ("white", "softDot",
// "checker", the eight vehicle paints "paint_white" ... "paint_purple"), any the game registers (paints, decals made in code), and PNG
// files under <asset root>/textures/NAME.png, loaded on first use. A name
// that is none of these logs once and draws untextured (white). Lookups are
// O(1); a file is read at most once.
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/render/render_resources.h"
#include "platform/render/texture.h"

namespace zuvo {

class TextureLibrary {
 public:
  explicit TextureLibrary(render::RenderResources& resources);

  // Registers `texture` under `name`, replacing an earlier one of that name.
  render::TextureHandle add(const std::string& name, render::Texture texture);
  // The texture for `name`; an empty name or an unknown one gives the empty
  // handle (plain white when drawn).
  render::TextureHandle find(std::string_view name);
  // The pixels behind a name (row 0 at the bottom), for get-pixel reads; null when unknown.
  const render::Texture* pixels(std::string_view name);
  // The text font's atlas (see font_library.h); empty when there is no font.
  render::TextureHandle fontAtlas();

 private:
  render::RenderResources& resources_;
  std::unordered_map<std::string, render::TextureHandle> byName_;  // empty handle: known to be missing
  std::string lookupKey_;
  render::TextureHandle font_;
  bool fontTried_ = false;
};

}  // namespace zuvo
