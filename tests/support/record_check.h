// What every 97 bytes read from GLIMPLAY.DAT must satisfy, for the record fuzz target and its
// deterministic twin: unpacking, drawing the record screen and packing again gives back the
// same bytes, the names hold only bytes of their own field, and every number shows as its value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace rod {

// Takes the first 97 bytes (fewer are ignored). Returns what broke, or the empty text.
std::string CheckRecordBytes(const uint8_t* data, size_t size);

}  // namespace rod
