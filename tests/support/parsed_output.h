// Reading the batch modes' output back with a real parser: python3's csv and json modules,
// or jq for JSON when python3 is missing. Each row or object comes back as one line of
// canonical text, which a test compares with the line it expects.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rod::testing {

struct Parsed {
  std::string parser;              // empty: no parser on this machine
  bool ok = false;                 // the parser took the whole text
  std::vector<std::string> lines;  // one per row or object
  std::string error;               // what the parser said when it refused, or why there is none
};

// A row: each field as base64 of its UTF-8, joined by blanks.
Parsed ParseCsv(const std::string& text);
// Must be an array of objects. An object: each member as key "=n" integer or key "=s" base64
// of the string's UTF-8, joined by blanks. Any other value refuses the text.
Parsed ParseJsonObjects(const std::string& text);

std::string Base64(std::string_view bytes);
// The canonical lines for what a test expects.
std::string CsvLine(const std::vector<std::string>& fields);
std::string JsonMember(const std::string& key, long long number);
std::string JsonMember(const std::string& key, const std::string& text);

}  // namespace rod::testing
