#include "text/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "text/codepage.h"

namespace velimora {

std::string native_path(std::string_view name) {
  std::string utf8 = cp1252_to_utf8(name);
  for (char& c : utf8) {
    if (c == '\\') c = '/';
  }
  return utf8;
}

bool file_exists(std::string_view name) {
  struct stat st;
  return ::stat(native_path(name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

Result<std::string> read_whole_file(std::string_view name, std::optional<std::size_t> size_found) {
  std::string path = native_path(name);
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return Error{path + ": " + std::strerror(errno)};
  // Read straight into a text of the file's size: no stream buffer and no copy, so that a
  // short-lived program touches only the pages the bytes need.
  struct stat st;
  std::string out;
  std::size_t expected = size_found.value_or(0);  // the size of a regular file
  if (!size_found && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
    expected = static_cast<std::size_t>(st.st_size);
  }
  if (expected > 0) {
    // One byte more than the size, so that the first read already shows whether the file
    // ends there: a read costs as much as a small file's bytes.
    out.resize(expected + 1);
  }
  std::size_t used = 0;
  bool failed = false;
  char more[4096];  // what lies beyond the room: a file that grew
  for (;;) {
    const bool room = used < out.size();
    const std::size_t asked = room ? out.size() - used : sizeof more;
    const ssize_t n = room ? ::read(fd, out.data() + used, asked) : ::read(fd, more, asked);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      failed = n < 0;
      break;
    }
    if (!room) out.append(more, static_cast<std::size_t>(n));
    used += static_cast<std::size_t>(n);
    // A regular file read short at its size has ended there.
    if (expected > 0 && used == expected && static_cast<std::size_t>(n) < asked) break;
  }
  ::close(fd);
  if (failed) return Error{path + ": read error"};
  out.resize(used);  // the spare byte, or a file that shrank since fstat
  return out;
}

LineReader::LineReader(std::string_view name) {
  file_ = std::fopen(native_path(name).c_str(), "rb");
}

LineReader::~LineReader() {
  if (file_ != nullptr) std::fclose(file_);
  std::free(buf_);
}

std::optional<std::string> LineReader::read_line(long* start) {
  if (file_ == nullptr) return std::nullopt;
  if (start != nullptr) *start = position_;
  ssize_t n = ::getline(&buf_, &capacity_, file_);
  if (n <= 0) return std::nullopt;
  position_ += n;
  std::string line(buf_, static_cast<std::size_t>(n));
  if (line.back() == '\n') {
    line.pop_back();
    if (!line.empty() && line.back() == '\r') line.pop_back();
  }
  return line;
}

}  // namespace velimora
