/*
 * Turns a DOS error number into the lower-case text the run-time error report shows, by a linear
 * search of a fixed table.
 */
#include "platform/dos_errors.h"

namespace rod {
namespace {

struct Meaning {
  int dos_error;
  const char* text;
};

constexpr Meaning kMeanings[] = {
    {kDosFileNotFound, "file not found"},
    {kDosPathNotFound, "path not found"},
    {kDosTooManyOpenFiles, "too many open files"},
    {kDosAccessDenied, "access denied"},
    {kDosInvalidHandle, "invalid handle"},
    {kDosSeekError, "seek error"},
    {kDosReadError, "read error"},
    {kDosWriteError, "write error"},
};

}  // namespace

const char* DosErrorMeaning(int dos_error) {
  for (const Meaning& meaning : kMeanings) {
    if (meaning.dos_error == dos_error) return meaning.text;
  }
  // Any number not in the table falls through to this text, including kDosGeneralFailure and
  // kDosOk.
  return "general failure";
}

}  // namespace rod
