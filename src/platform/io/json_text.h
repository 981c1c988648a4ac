#pragma once
// JSON from files the game does not control (scenes, templates, models, the
// settings blocks): one parser for all of them. It refuses nesting deeper
// than a fixed limit (deeply nested values would overflow the stack when
// walked, copied or printed), names the line and column of a syntax error,
// and never throws. The value helpers below check the kind and range of a
// value before converting it, and print values into messages shortened.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace zuvo {

// Arrays and objects nested deeper than this are refused. The game's files
// nest fewer than ten levels.
inline constexpr int kMaxJsonDepth = 64;

// The parsed value, or nullopt with `error` set to "line L, column C: what"
// (lines and columns count from 1; columns in bytes). A syntax error is
// placed where the parser stopped, on the last byte of the bad token (or
// just past the end of a cut file); too deep nesting on the bracket that
// opens the level too many. Any JSON value is accepted at the top; callers
// check for the object they expect.
std::optional<nlohmann::json> parseJsonText(std::string_view text, std::string& error, int maxDepth = kMaxJsonDepth);

// Reads and parses `path`; nullopt with `error` = "<path>: ..." when the file
// cannot be read or does not parse.
std::optional<nlohmann::json> readJsonFile(const std::string& path, std::string& error);

// The value as JSON text, cut to `maxChars` with "..." appended: safe to put
// any value from a file into a log line.
std::string jsonExcerpt(const nlohmann::json& value, std::size_t maxChars = 80);

// A name or key from a file in single quotes, cut to `maxChars` ("..." appended).
std::string quotedExcerpt(std::string_view text, std::size_t maxChars = 80);

// Kind-checked conversions: false (and `out` untouched) unless the value has
// the kind and fits the target. Floats must be finite and within float range.
bool jsonInt(const nlohmann::json& value, int& out);
bool jsonFloat(const nlohmann::json& value, float& out);

// The JSON kind as a word for messages: "a string", "an array", "null"...
std::string_view jsonKindName(const nlohmann::json& value);

}  // namespace zuvo
