/*
 * Compiles a vertex and a fragment source, links them into one program and uploads uniform values
 * by name. A rebuild replaces the held program only after the new one has linked, so a failed
 * build() leaves the earlier program and its cached locations in place. The setters find their
 * target through location() but write to whichever program is current, so use() has to come before
 * them.
 */
#include "platform/render/gl_shader_program.h"

#include <epoxy/gl.h>

#include <string>
#include <utility>

#include "platform/core/log.h"

namespace zuvo::render {
namespace {

GLuint compile(GLenum type, const char* source, std::string_view name) {
  GLuint s = glCreateShader(type);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char info[2048] = {};
    glGetShaderInfoLog(s, sizeof(info) - 1, nullptr, info);
    log::error("render", std::string(name) + (type == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                             " shader does not compile: " + info);
    glDeleteShader(s);
    return 0;
  }
  return s;
}

}  // namespace

GlShaderProgram::~GlShaderProgram() {
  if (program_) glDeleteProgram(program_);
}

// The source is left with program 0, so its destructor deletes nothing and the program keeps a
// single owner.
GlShaderProgram::GlShaderProgram(GlShaderProgram&& o) noexcept
    : program_(std::exchange(o.program_, 0)), locations_(std::move(o.locations_)) {}

GlShaderProgram& GlShaderProgram::operator=(GlShaderProgram&& o) noexcept {
  if (this != &o) {
    if (program_) glDeleteProgram(program_);
    program_ = std::exchange(o.program_, 0);
    locations_ = std::move(o.locations_);
  }
  return *this;
}

bool GlShaderProgram::build(std::string_view name, const char* vs, const char* fs) {
  // Both stages compile before either result is checked, so one run logs the errors of both.
  const GLuint v = compile(GL_VERTEX_SHADER, vs, name);
  const GLuint f = compile(GL_FRAGMENT_SHADER, fs, name);
  if (!v || !f) {
    if (v) glDeleteShader(v);
    if (f) glDeleteShader(f);
    return false;
  }
  GLuint p = glCreateProgram();
  glAttachShader(p, v);
  glAttachShader(p, f);
  glLinkProgram(p);
  // A shader still attached is only flagged for deletion here and goes away with the program, so
  // deleting p on a link failure frees all three.
  glDeleteShader(v);
  glDeleteShader(f);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char info[2048] = {};
    glGetProgramInfoLog(p, sizeof(info) - 1, nullptr, info);
    log::error("render", std::string(name) + " shader does not link: " + info);
    glDeleteProgram(p);
    return false;
  }
  if (program_) glDeleteProgram(program_);
  program_ = p;
  // Locations belong to one linked program; kept across a rebuild, they could address the wrong
  // uniform.
  locations_.clear();
  return true;
}

void GlShaderProgram::use() const { glUseProgram(program_); }

int GlShaderProgram::location(const char* uniform) {
  auto it = locations_.find(std::string_view(uniform));
  if (it != locations_.end()) return it->second;
  const int loc = program_ ? glGetUniformLocation(program_, uniform) : -1;
  // A result of -1 is cached as well, so a missing name costs one driver query.
  locations_.emplace(uniform, loc);
  return loc;
}

void GlShaderProgram::set(const char* u, int v) { glUniform1i(location(u), v); }
void GlShaderProgram::set(const char* u, float v) { glUniform1f(location(u), v); }
void GlShaderProgram::set(const char* u, Vec2 v) { glUniform2f(location(u), v.x, v.y); }
void GlShaderProgram::set(const char* u, Vec3 v) { glUniform3f(location(u), v.x, v.y, v.z); }
void GlShaderProgram::set(const char* u, const Color& c) { glUniform4f(location(u), c.r, c.g, c.b, c.a); }
void GlShaderProgram::setRgb(const char* u, const Color& c) { glUniform3f(location(u), c.r, c.g, c.b); }
void GlShaderProgram::setMatrix(const char* u, const float* m) { glUniformMatrix4fv(location(u), 1, GL_FALSE, m); }
// n counts vectors, not floats: n = 8 reads 24 floats here and 32 in setArray4.
void GlShaderProgram::setArray3(const char* u, const float* v, int n) { glUniform3fv(location(u), n, v); }
void GlShaderProgram::setArray4(const char* u, const float* v, int n) { glUniform4fv(location(u), n, v); }

}  // namespace zuvo::render
