#pragma once
// Shared by the navigation tests: small stages, log capture and stepping.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/log.h"
#include "platform/navigation/nav_crowd.h"
#include "platform/navigation/nav_geometry.h"
#include "platform/navigation/nav_mesh.h"

namespace zuvo::nav::test {

constexpr float kFrame = 1.0f / 60.0f;

// A square floor of `size` metres centred on the origin at y = 0.
inline Geometry plane(float size) {
  Geometry g;
  g.addGroundQuad(-size / 2, -size / 2, size / 2, size / 2, 0.0f);
  return g;
}

// A 40 x 40 floor with a wall across the middle: x in [-1, 1], z in [-6, 6],
// 2 m high. Going from x = -10 to x = +10 at z = 0 must go round an end.
inline Geometry planeWithWall() {
  Geometry g = plane(40);
  g.addBox({0, 1, 0}, {1, 1, 6});
  return g;
}

inline std::unique_ptr<NavMesh> buildOrFail(const Geometry& g, const BakeSettings& s = {}) {
  std::unique_ptr<NavMesh> mesh = NavMesh::build(g, s);
  EXPECT_NE(mesh, nullptr);
  return mesh;
}

// Updates the tile cache until every obstacle change is carved.
inline void settle(NavMesh& mesh) {
  for (int i = 0; i < 500 && !mesh.obstaclesSettled(); ++i) mesh.update(kFrame);
  ASSERT_TRUE(mesh.obstaclesSettled());
}

inline void run(NavMesh& mesh, Crowd& crowd, int frames) {
  for (int i = 0; i < frames; ++i) {
    mesh.update(kFrame);
    crowd.update(kFrame);
  }
}

inline float flatDistance(Vec3 a, Vec3 b) {
  const float dx = a.x - b.x, dz = a.z - b.z;
  return std::sqrt(dx * dx + dz * dz);
}

// Collects log lines and keeps them off stderr while it lives.
class LogCapture {
 public:
  struct Line {
    log::Level level;
    std::string tag, text;
  };
  LogCapture() {
    log::setStderr(false);
    log::setCaptureSink([this](log::Level level, std::string_view tag, std::string_view text) {
      lines.push_back({level, std::string(tag), std::string(text)});
    });
  }
  ~LogCapture() {
    log::setCaptureSink({});
    log::setStderr(true);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // Lines at `level` or above whose text contains `needle`.
  int count(log::Level level, std::string_view needle = {}) const {
    int n = 0;
    for (const Line& l : lines)
      if (l.level >= level && l.text.find(needle) != std::string::npos) ++n;
    return n;
  }

  std::vector<Line> lines;
};

}  // namespace zuvo::nav::test
