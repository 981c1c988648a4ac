/*
 * Keeps one name-to-handle map that registration and file loading both fill. A lookup tries the
 * map first and then a PNG under the asset root, and the result stays in the map whether or not
 * the file could be read. Pixel reads go through that lookup too. The font atlas stands apart from
 * the map and is tried once, on first request.
 */
#include "platform/render/texture_library.h"

#include <filesystem>

#include "platform/core/log.h"
#include "platform/io/files.h"
#include "platform/render/font_library.h"
#include "platform/render/procedural_textures.h"

namespace zuvo {

TextureLibrary::TextureLibrary(render::RenderResources& resources) : resources_(resources) {
  add("white", render::Texture(1, 1, Color::white()));
  add("softDot", render::procedural::softDot());
  add("checker", render::procedural::checker());
  for (const render::procedural::NamedPaint& p : render::procedural::kDefaultPaints) add(p.name, render::procedural::paint(p.base));
}

render::TextureHandle TextureLibrary::add(const std::string& name, render::Texture texture) {
  // A name that find() missed earlier has an empty handle here, so registering it now creates a
  // texture and later lookups find it. A valid slot keeps its handle.
  render::TextureHandle& slot = byName_[name];
  if (slot.valid() && resources_.setTexture(slot, std::move(texture))) return slot;
  slot = resources_.createTexture(std::move(texture));
  return slot;
}

render::TextureHandle TextureLibrary::find(std::string_view name) {
  if (name.empty()) return {};
  lookupKey_.assign(name);  // kept, so a frame's lookups make no strings
  if (auto it = byName_.find(lookupKey_); it != byName_.end()) return it->second;
  // The empty entry goes in before the checks, so a bad name, missing file or broken PNG is
  // answered from the map next time, with no second warning or read.
  render::TextureHandle& slot = byName_[std::string(name)];
  if (!isPlainFileName(name)) {
    log::warn("render", "texture name '" + std::string(name) + "' is not a plain asset name; drawn untextured");
    return slot;
  }
  const std::string path = assetRoot() + "/textures/" + std::string(name) + ".png";
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    log::warn("render", "no texture '" + std::string(name) + "' (neither registered nor " + path + "); drawn untextured");
    return slot;
  }
  bool ok = false;
  render::Texture t = render::Texture::loadFile(path, &ok);
  if (ok) slot = resources_.createTexture(std::move(t));
  return slot;
}

const render::Texture* TextureLibrary::pixels(std::string_view name) {
  const render::TextureHandle h = find(name);
  return h.valid() ? resources_.texture(h) : nullptr;
}

render::TextureHandle TextureLibrary::fontAtlas() {
  if (!fontTried_) {
    fontTried_ = true;
    if (const render::FontAtlas* font = sharedFont()) font_ = resources_.createTexture(font->texture());
  }
  return font_;
}

}  // namespace zuvo
