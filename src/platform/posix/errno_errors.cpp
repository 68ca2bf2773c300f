/*
 * Turns an errno value into the DOS error number the program reports. It does this by a linear
 * search of one constant table. Any errno the table does not list becomes the general-failure
 * code.
 */
#include "platform/posix/errno_errors.h"

#include <cerrno>

#include "platform/dos_errors.h"

namespace rod {
namespace {

struct ErrnoMapping {
  int error_number;
  int dos_error;
};

// Several errno values share one DOS error. The search returns the first row whose errno matches,
// so a later row repeating an errno would never be reached.
constexpr ErrnoMapping kErrnoTable[] = {
    {ENOENT, kDosFileNotFound},
    {ENOTDIR, kDosPathNotFound},
    {ENAMETOOLONG, kDosPathNotFound},
    {ELOOP, kDosPathNotFound},
    {EMFILE, kDosTooManyOpenFiles},
    {ENFILE, kDosTooManyOpenFiles},
    {EACCES, kDosAccessDenied},
    {EPERM, kDosAccessDenied},
    {EROFS, kDosAccessDenied},
    {EISDIR, kDosAccessDenied},
    {ETXTBSY, kDosAccessDenied},
    {EBUSY, kDosAccessDenied},
    {EAGAIN, kDosAccessDenied},  // a lock held by another process
    {ENXIO, kDosAccessDenied},
    {EBADF, kDosInvalidHandle},
    {EINVAL, kDosSeekError},
    {EOVERFLOW, kDosSeekError},
    {ESPIPE, kDosSeekError},
    // A close can report a deferred write that did not fit.
    {ENOSPC, kDosWriteError},
    {EDQUOT, kDosWriteError},
    {EFBIG, kDosWriteError},
    {EIO, kDosWriteError},
};

}  // namespace

int DosErrorFromErrno(int error_number) {
  for (const ErrnoMapping& mapping : kErrnoTable) {
    if (mapping.error_number == error_number) return mapping.dos_error;
  }
  return kDosGeneralFailure;
}

}  // namespace rod
