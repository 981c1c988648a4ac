/*
 * Parses JSON text into nlohmann values and turns failures into short messages. parseJsonText()
 * first scans the raw text for depth, then lets the library's SAX parser feed PositionedDomParser,
 * which builds the tree and records the first error with its position; readJsonFile() puts a file
 * read in front and the path before the message. The other functions work on a parsed value or a
 * piece of text: they shorten it for messages, convert numbers with range checks or name its kind.
 */
#include "platform/io/json_text.h"

#include <cmath>
#include <limits>

#include "platform/io/files.h"

namespace zuvo {
namespace {

// Line and column of a byte offset, both from 1.
struct TextPosition {
  std::size_t line = 1, column = 1;
};

std::string positionText(const TextPosition& at) {
  return "line " + std::to_string(at.line) + ", column " + std::to_string(at.column);
}

// Finds the first bracket that opens a level deeper than `maxDepth`, outside
// strings. Runs before the parser so that the position can be named.
std::optional<TextPosition> firstTooDeep(std::string_view text, int maxDepth) {
  TextPosition at;
  int depth = 0;
  bool inString = false, escaped = false;
  for (const char c : text) {
    if (inString) {
      // The character after a backslash is skipped, so an escaped quote does not end the string
      // and brackets behind it stay uncounted.
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > maxDepth) return at;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
    if (c == '\n') {
      ++at.line;
      at.column = 1;
    } else {
      ++at.column;
    }
  }
  return std::nullopt;
}

// The library's message without its "[json.exception...] parse error at
// line L, column C: " prefix, which the caller replaces with its own position.
std::string plainReason(const std::string& what) {
  std::string_view s = what;
  if (!s.empty() && s.front() == '[') {
    const std::size_t close = s.find("] ");
    if (close != std::string_view::npos) s.remove_prefix(close + 2);
  }
  if (s.substr(0, 11) == "parse error") {
    const std::size_t colon = s.find(": ");
    if (colon != std::string_view::npos) s.remove_prefix(colon + 2);
  }
  return std::string(s);
}

// Builds the value as the library's own parser does and keeps the position
// and text of the first error.
class PositionedDomParser {
 public:
  using json = nlohmann::json;
  // The false turns off the builder's exceptions; syntax errors arrive through parse_error
  // instead.
  explicit PositionedDomParser(json& root) : dom_(root, false) {}

  bool null() { return dom_.null(); }
  bool boolean(bool v) { return dom_.boolean(v); }
  bool number_integer(json::number_integer_t v) { return dom_.number_integer(v); }
  bool number_unsigned(json::number_unsigned_t v) { return dom_.number_unsigned(v); }
  bool number_float(json::number_float_t v, const json::string_t& s) { return dom_.number_float(v, s); }
  bool string(json::string_t& v) { return dom_.string(v); }
  bool binary(json::binary_t& v) { return dom_.binary(v); }
  bool start_object(std::size_t n) { return dom_.start_object(n); }
  bool key(json::string_t& k) { return dom_.key(k); }
  bool end_object() { return dom_.end_object(); }
  bool start_array(std::size_t n) { return dom_.start_array(n); }
  bool end_array() { return dom_.end_array(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) {
    if (error.empty()) error = plainReason(ex.what());
    return false;
  }
  // The library passes its position type where the interface says size_t.
  template <typename Position>
  bool parse_error(const Position& at, const std::string& token, const nlohmann::detail::exception& ex) {
    // Must run before the call below, which sets error and so closes this branch.
    if (error.empty()) {
      position.line = at.lines_read + 1;
      position.column = at.chars_read_current_line;
      // The library's count is 0 just after a newline, while columns here start at 1.
      if (position.column == 0) position.column = 1;
    }
    // The cast selects the size_t overload; passing the position itself would call this template
    // again without end.
    return parse_error(static_cast<std::size_t>(at), token, ex);
  }

  std::string error;
  TextPosition position;

 private:
  nlohmann::detail::json_sax_dom_parser<json> dom_;
};

}  // namespace

std::optional<nlohmann::json> parseJsonText(std::string_view text, std::string& error, int maxDepth) {
  if (const std::optional<TextPosition> deep = firstTooDeep(text, maxDepth)) {
    error = positionText(*deep) + ": nested deeper than " + std::to_string(maxDepth) + " levels";
    return std::nullopt;
  }
  nlohmann::json root;
  PositionedDomParser parser(root);
  // Strict by default: text after the first complete value is an error too.
  const bool ok = nlohmann::json::sax_parse(text.begin(), text.end(), &parser);
  if (!ok || !parser.error.empty()) {
    error = positionText(parser.position) + ": " + (parser.error.empty() ? "not JSON" : parser.error);
    return std::nullopt;
  }
  return root;
}

std::optional<nlohmann::json> readJsonFile(const std::string& path, std::string& error) {
  const std::optional<std::string> text = readFile(path);
  if (!text) {
    error = path + ": cannot be read";
    return std::nullopt;
  }
  std::optional<nlohmann::json> value = parseJsonText(*text, error);
  if (!value) error = path + ": " + error;
  return value;
}

std::string jsonExcerpt(const nlohmann::json& value, std::size_t maxChars) {
  // Strings can be long on their own; cut them before printing.
  std::string text;
  // The cut counts bytes and may split a UTF-8 character; the replace handler writes U+FFFD for
  // the broken part, where the default one would throw. With maxChars 80, a 200-byte plain string
  // is cut to 80, gains two quotes and is cut again to 80 plus "...".
  if (value.is_string() && value.get_ref<const std::string&>().size() > maxChars) {
    text = nlohmann::json(value.get_ref<const std::string&>().substr(0, maxChars)).dump(
        -1, ' ', false, nlohmann::json::error_handler_t::replace);
  } else if ((value.is_array() || value.is_object()) && value.size() > maxChars) {
    // Large containers are counted instead of printed: 100 values with maxChars 80 give "[an array
    // of 100 values]".
    text = value.is_array() ? "[an array of " + std::to_string(value.size()) + " values]"
                            : "{an object of " + std::to_string(value.size()) + " members}";
  } else {
    text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
  if (text.size() > maxChars) {
    text.resize(maxChars);
    text += "...";
  }
  return text;
}

std::string quotedExcerpt(std::string_view text, std::size_t maxChars) {
  if (text.size() <= maxChars) return "'" + std::string(text) + "'";
  return "'" + std::string(text.substr(0, maxChars)) + "...'";
}

bool jsonInt(const nlohmann::json& value, int& out) {
  // Tested first because is_number_integer() is also true for unsigned values. 2147483648 is above
  // the 32-bit int maximum and refused here; 1.0 is stored as a float and refused further down.
  if (value.is_number_unsigned()) {
    const auto v = value.get<nlohmann::json::number_unsigned_t>();
    if (v > static_cast<nlohmann::json::number_unsigned_t>(std::numeric_limits<int>::max())) return false;
    out = static_cast<int>(v);
    return true;
  }
  if (!value.is_number_integer()) return false;
  const auto v = value.get<nlohmann::json::number_integer_t>();
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
  out = static_cast<int>(v);
  return true;
}

bool jsonFloat(const nlohmann::json& value, float& out) {
  if (!value.is_number()) return false;
  // Integers are accepted too and go through double. 1e39 is finite as a double but above the
  // float maximum of about 3.4e38, so it is refused before the cast, which would be undefined.
  const double v = value.get<double>();
  if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max())) return false;
  out = static_cast<float>(v);
  return true;
}

std::string_view jsonKindName(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::object: return "an object";
    case nlohmann::json::value_t::array: return "an array";
    case nlohmann::json::value_t::string: return "a string";
    case nlohmann::json::value_t::boolean: return "a boolean";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned: return "an integer";
    case nlohmann::json::value_t::number_float: return "a number";
    default: return "a value of another kind";
  }
}

}  // namespace zuvo
