/*
 * Writes the text to a scratch file, runs a parser on it in a shell and collects the parser's
 * standard output line by line, its stderr text and whether it exited with status 0. The Python
 * and jq programs print each CSV row or JSON object as one canonical line. Base64, CsvLine and
 * JsonMember build the same lines on the C++ side, so a test compares plain strings. JSON prefers
 * python3 and falls back to jq.
 */
#include "support/parsed_output.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "support/file_fixture.h"

namespace rod::testing {
namespace {

// strict=True makes malformed quoting raise, so the exit status is nonzero and ok stays false.
constexpr const char* kPythonCsv = R"(
import base64, csv, sys
with open(sys.argv[1], newline='', encoding='utf-8') as f:
    for row in csv.reader(f, strict=True):
        print(' '.join(base64.b64encode(field.encode('utf-8')).decode() for field in row))
)";

// The pairs hook keeps members as a list in document order, duplicates included; bools are refused
// first because Python counts them as integers.
constexpr const char* kPythonJson = R"(
import base64, json, sys
def member(key, value):
    if isinstance(value, bool) or not isinstance(value, (int, str)):
        raise SystemExit('not an integer or a string: %r' % (value,))
    if isinstance(value, int):
        return '%s=n%d' % (key, value)
    return '%s=s%s' % (key, base64.b64encode(value.encode('utf-8')).decode())
with open(sys.argv[1], encoding='utf-8') as f:
    data = json.load(f, object_pairs_hook=lambda pairs: pairs)
if not isinstance(data, list):
    raise SystemExit('not an array')
for pairs in data:
    if not isinstance(pairs, list):
        raise SystemExit('not an object')
    print(' '.join(member(k, v) for k, v in pairs))
)";

constexpr const char* kJqJson = R"(
if type != "array" then error("not an array") else .[] end
| if type != "object" then error("not an object") else . end
| to_entries
| map(.key + "=" +
      if (.value | type) == "number" and (.value | floor) == .value then "n" + (.value | tostring)
      elif (.value | type) == "string" then "s" + (.value | @base64)
      else error("not an integer or a string") end)
| join(" ")
)";

bool Has(const char* program) {
  // command -v succeeds only when the shell finds the program; its output is discarded.
  return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

// Wraps text in single quotes for the shell; each inner quote closes the quoting, adds an escaped
// quote and reopens it, so it's becomes 'it'\''s'.
std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Runs the command on the text stored in a file, whose path is the command's last argument.
Parsed Run(const std::string& parser, const std::string& command, const std::string& text) {
  ScratchDir dir;
  const std::string input = dir / "output";
  WriteFile(input, text);
  const std::string errors = dir / "errors";
  Parsed parsed;
  parsed.parser = parser;
  // stderr goes to its own file, so stdout carries only the parser's lines.
  FILE* pipe = popen((command + " " + Quoted(input) + " 2>" + Quoted(errors)).c_str(), "r");
  // When the shell cannot be started, the result keeps ok false and no lines.
  if (!pipe) return parsed;
  std::string out;
  char buffer[4096];
  size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, got);
  parsed.ok = pclose(pipe) == 0;
  parsed.error = ReadFile(errors);
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) parsed.lines.push_back(line);
  return parsed;
}

}  // namespace

Parsed ParseCsv(const std::string& text) {
  if (!Has("python3")) return {"", false, {}, "python3 is missing: the CSV is not parsed"};
  return Run("python3", "python3 -c " + Quoted(kPythonCsv), text);
}

Parsed ParseJsonObjects(const std::string& text) {
  if (Has("python3")) return Run("python3", "python3 -c " + Quoted(kPythonJson), text);
  if (Has("jq")) return Run("jq", "jq -r " + Quoted(kJqJson), text);
  return {"", false, {}, "neither python3 nor jq: the JSON is not parsed"};
}

std::string Base64(std::string_view bytes) {
  static constexpr char kDigits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const size_t n = std::min<size_t>(3, bytes.size() - i);
    uint32_t group = 0;
    for (size_t j = 0; j < 3; ++j)
      group = group << 8 | (j < n ? static_cast<unsigned char>(bytes[i + j]) : 0u);
    // A partial group emits n + 1 digits and pads with '='. For "M" (0x4D), n is 1 and the group
    // is 0x4D0000; its top two sextets are 19 and 16, giving "TQ==".
    for (size_t j = 0; j < 4; ++j) out += j <= n ? kDigits[(group >> (18 - 6 * j)) & 0x3F] : '=';
  }
  return out;
}

std::string CsvLine(const std::vector<std::string>& fields) {
  std::string line;
  // Fields are joined by single blanks, with none leading; an empty field adds nothing but its
  // blank.
  for (size_t i = 0; i < fields.size(); ++i) line += (i ? " " : "") + Base64(fields[i]);
  return line;
}

std::string JsonMember(const std::string& key, long long number) {
  return key + "=n" + std::to_string(number);
}

std::string JsonMember(const std::string& key, const std::string& text) {
  return key + "=s" + Base64(text);
}

}  // namespace rod::testing
