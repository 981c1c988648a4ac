#pragma once
// A linked GLSL program with cached uniform locations. Needs a current GL
// context for its whole life; destroying it deletes the program.
// Compile or link failures are logged with the driver's message.
#include <map>
#include <string>
#include <string_view>

#include "platform/math/vector.h"

namespace zuvo::render {

class GlShaderProgram {
 public:
  GlShaderProgram() = default;
  ~GlShaderProgram();
  GlShaderProgram(GlShaderProgram&& o) noexcept;
  GlShaderProgram& operator=(GlShaderProgram&& o) noexcept;
  GlShaderProgram(const GlShaderProgram&) = delete;
  GlShaderProgram& operator=(const GlShaderProgram&) = delete;

  // False (error line with `name` and the log) when compiling or linking fails.
  bool build(std::string_view name, const char* vertexSource, const char* fragmentSource);
  bool valid() const { return program_ != 0; }
  void use() const;

  // -1 for uniforms the driver optimised away (setting them is then a no-op).
  int location(const char* uniform);
  void set(const char* uniform, int v);
  void set(const char* uniform, float v);
  void set(const char* uniform, Vec2 v);
  void set(const char* uniform, Vec3 v);
  void set(const char* uniform, const Color& c);  // as vec4
  void setRgb(const char* uniform, const Color& c);  // as vec3
  void setMatrix(const char* uniform, const float* columnMajor16);
  void setArray3(const char* uniform, const float* values, int count);
  void setArray4(const char* uniform, const float* values, int count);

 private:
  unsigned int program_ = 0;
  std::map<std::string, int, std::less<>> locations_;
};

}  // namespace zuvo::render
