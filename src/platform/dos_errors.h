// DOS error numbers, the codes that file operations return (0 is success) and that the
// run-time error report shows. Each system's back end maps its own error numbers onto them.
#pragma once

namespace rod {

constexpr int kDosOk = 0;
constexpr int kDosFileNotFound = 2;
constexpr int kDosPathNotFound = 3;
constexpr int kDosTooManyOpenFiles = 4;
constexpr int kDosAccessDenied = 5;
constexpr int kDosInvalidHandle = 6;
constexpr int kDosSeekError = 25;
constexpr int kDosGeneralFailure = 31;
constexpr int kDosReadError = 100;   // a record or line that cannot be read whole
constexpr int kDosWriteError = 101;  // a record or line that cannot be written whole

// What a DOS error number means, in lower case, as "path not found".
const char* DosErrorMeaning(int dos_error);

}  // namespace rod
