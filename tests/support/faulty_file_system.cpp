/*
 * Wraps a real file system, counts each kind of call, and can make the nth call of one chosen kind
 * return a chosen DOS error instead of reaching the real one. Only one fault is armed at a time,
 * and FailCall replaces any earlier one. Counts are never reset, so calls made before FailCall
 * count toward nth.
 */
#include "support/faulty_file_system.h"

namespace rod::testing {

void FaultyFileSystem::FailCall(FileCall kind, int nth, int dos_error) {
  fail_kind_ = kind;
  fail_nth_ = nth;
  fail_error_ = dos_error;
}

int FaultyFileSystem::Injected(FileCall kind) {
  // Counts start at 1 for each kind and include failed calls. FailCall(kRead, 2, e) fails only the
  // second Read, and later reads pass through.
  const int count = ++calls_[static_cast<size_t>(kind)];
  return kind == fail_kind_ && count == fail_nth_ ? fail_error_ : 0;
}

int FaultyFileSystem::Open(const std::string& name, uint8_t open_mode, int* handle) {
  if (const int error = Injected(FileCall::kOpen)) return error;
  return real_.Open(name, open_mode, handle);
}

int FaultyFileSystem::Create(const std::string& name, int* handle) {
  if (const int error = Injected(FileCall::kCreate)) return error;
  return real_.Create(name, handle);
}

int FaultyFileSystem::Seek(int handle, uint64_t offset) {
  if (const int error = Injected(FileCall::kSeek)) return error;
  return real_.Seek(handle, offset);
}

int FaultyFileSystem::Read(int handle, uint8_t* buffer, size_t size, size_t* done) {
  *done = 0;
  if (const int error = Injected(FileCall::kRead)) return error;
  return real_.Read(handle, buffer, size, done);
}

int FaultyFileSystem::Write(int handle, const uint8_t* buffer, size_t size) {
  if (const int error = Injected(FileCall::kWrite)) return error;
  return real_.Write(handle, buffer, size);
}

int FaultyFileSystem::Size(int handle, uint64_t* bytes) {
  if (const int error = Injected(FileCall::kSize)) return error;
  return real_.Size(handle, bytes);
}

int FaultyFileSystem::Truncate(int handle, uint64_t length) {
  if (const int error = Injected(FileCall::kTruncate)) return error;
  return real_.Truncate(handle, length);
}

int FaultyFileSystem::Close(int handle) {
  const int error = Injected(FileCall::kClose);
  // The real handle is closed even when a failure is injected, and the injected error takes
  // precedence over the real result.
  const int result = real_.Close(handle);
  return error ? error : result;
}

int FaultyFileSystem::Delete(const std::string& name) {
  if (const int error = Injected(FileCall::kDelete)) return error;
  return real_.Delete(name);
}

bool FaultyFileSystem::Exists(const std::string& pattern) {
  // An injected fault makes Exists report that nothing matches.
  if (Injected(FileCall::kExists)) return false;
  return real_.Exists(pattern);
}

int FaultyFileSystem::ExecutablePath(std::string* path) {
  if (const int error = Injected(FileCall::kExecutablePath)) return error;
  // A set executable_path is returned with success without asking the real file system.
  if (executable_path) {
    *path = *executable_path;
    return 0;
  }
  return real_.ExecutablePath(path);
}

int FaultyFileSystem::ChangeDirectory(const std::string& directory) {
  if (const int error = Injected(FileCall::kChangeDirectory)) return error;
  return real_.ChangeDirectory(directory);
}

// PathOnDisk is neither counted nor ever failed.
std::string FaultyFileSystem::PathOnDisk(const std::string& name) { return real_.PathOnDisk(name); }

}  // namespace rod::testing
