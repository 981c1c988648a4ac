/*
 * Start records the button's scene scale and nine tenths of it; Click relies on both, so a scale
 * changed after Start is lost on the next press.
 */
#include "menus/open_url_button.h"

#include "common/round_collaborators.h"
#include "platform/os/open_address.h"

namespace zuvo {

void OpenURL::describe(TypeBuilder<OpenURL>& b) {
  b.name("OpenURL").field("url", &OpenURL::url).message("Click", &OpenURL::Click);
}

void OpenURL::Start() {
  startScale = transform().localScale();
  onClickScale = startScale * 0.9f;
}

void OpenURL::Click() {
  roundSounds().MenuClick(false);
  transform().setLocalScale(onClickScale);
  os::openAddress(url);
  transform().setLocalScale(startScale);
}

}  // namespace zuvo
