#pragma once
// Objects that outlive scene loads only within a group of scenes. Both keep
// their object across loads once started and destroy it in the first frame
// in which the active scene ends their group.
#include "platform/core/component.h"

namespace zuvo {

// Destroyed once "title" or "selectStage" is active (stage music that
// survives restarts and dies in the menus).
class DontDestroy : public Component {
 public:
  static void describe(TypeBuilder<DontDestroy>& b) { b.name("DontDestroy"); }
  void Start() override;
  void Update() override;
};

// Lives only through the menu scenes "title", "credits", "customize",
// "selectCar", "selectStage" and "selectCarXmas"; any other scene ends it.
class DontDestroyUnless : public Component {
 public:
  static void describe(TypeBuilder<DontDestroyUnless>& b) { b.name("DontDestroyUnless"); }
  void Start() override;
  void Update() override;
};

}  // namespace zuvo
