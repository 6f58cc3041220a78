/*
 * Runs a zemlo-files command in a forked child and brings its output and its errors back through
 * two pipes. The output is sent on while the command prints, so a full pipe holds the child up,
 * whereas the errors are collected and sent after the command has returned. The parent may take
 * output piece by piece and then calls finish, which reads the rest and waits for the child; the
 * destructor does so too if nobody has.
 */
#include "tests/files/reader_run.h"

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <sstream>
#include <streambuf>
#include <utility>

#include "suite/files/files_command.h"

namespace zemlo {
namespace {

// Exit status of a child that could not become the reader or hand over its errors. The parent then
// leaves the status at -1, as for a child that was killed.
constexpr int CHILD_FAILED = 125;

bool write_all(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    // A pipe may take only part of the bytes: if 300 of 512 are written, the loop goes on with the
    // other 212.
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Hands on what is printed in small pieces, so that a reader who stops reading stops the printing.
class PipeBuffer : public std::streambuf {
 public:
  explicit PipeBuffer(int descriptor) : descriptor_(descriptor) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
  }

 protected:
  // Called when the 512 bytes are full. The character that found no room becomes the first in the
  // emptied buffer.
  int overflow(int character) override {
    if (!hand_on()) return traits_type::eof();
    if (!traits_type::eq_int_type(character, traits_type::eof()))
      sputc(static_cast<char>(character));
    return traits_type::not_eof(character);
  }
  int sync() override { return hand_on() ? 0 : -1; }

 private:
  bool hand_on() {
    const bool handed =
        write_all(descriptor_, {pbase(), static_cast<std::size_t>(pptr() - pbase())});
    // Emptied even when writing failed, so that the same bytes are not sent twice.
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return handed;
  }

  int descriptor_;
  std::array<char, 512> buffer_{};
};

bool become_nobody() {
  if (geteuid() != 0) return true;
  const passwd* nobody = getpwnam("nobody");
  // The user must change last, since a process that has given up root may no longer change its
  // groups.
  return nobody != nullptr && setgroups(0, nullptr) == 0 && setgid(nobody->pw_gid) == 0 &&
         setuid(nobody->pw_uid) == 0;
}

[[noreturn]] void run_in_child(const std::vector<std::string>& arguments, const Sample& sample,
                               const std::string& input, RunAs who, int output, int errors) {
  if (who == RunAs::READER && !become_nobody()) _exit(CHILD_FAILED);
  std::istringstream in(input);
  PipeBuffer printed(output);
  std::ostream out(&printed);
  std::ostringstream err;
  const int status = run_files_command(arguments, {in, out, err}, sample);
  // The child leaves by _exit, which runs no destructors, so what is still in the buffer must be
  // sent now.
  out.flush();
  _exit(write_all(errors, err.str()) ? status : CHILD_FAILED);
}

std::string read_to_end(int descriptor) {
  std::string bytes;
  std::array<char, 4096> chunk{};
  for (ssize_t got; (got = read(descriptor, chunk.data(), chunk.size())) > 0;) {
    bytes.append(chunk.data(), static_cast<std::size_t>(got));
  }
  return bytes;
}

}  // namespace

ReaderRun::ReaderRun(const std::vector<std::string>& arguments, const Sample& sample,
                     const std::string& input, RunAs who) {
  std::array<int, 2> output{};
  std::array<int, 2> errors{};
  if (pipe(output.data()) != 0) return;
  if (pipe(errors.data()) != 0) {
    close(output[0]);
    close(output[1]);
    return;
  }
  // Text waiting in the parent's buffers would be copied into the child and could be printed
  // twice.
  std::fflush(nullptr);
  child_ = fork();
  if (child_ == 0) {
    close(output[0]);
    close(errors[0]);
    run_in_child(arguments, sample, input, who, output[1], errors[1]);
  }
  // A pipe ends only when nobody holds its writing end, so with these left open the parent would
  // wait for the end of the output forever.
  close(output[1]);
  close(errors[1]);
  output_ = output[0];
  errors_ = errors[0];
}

ReaderRun::~ReaderRun() { finish(); }

std::string ReaderRun::read_printed(std::size_t most) {
  std::string bytes(most, '\0');
  // One read may return less than was asked for and stop in the middle of a line. An error gives
  // an empty string, as the end does.
  const ssize_t got = output_ < 0 ? 0 : read(output_, bytes.data(), most);
  bytes.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  return bytes;
}

ChildRun ReaderRun::finish() {
  // True after failed pipes and on a second call, such as the destructor's after the test's own,
  // because the first call sets the child to -1.
  if (child_ <= 0) return {};
  ChildRun run{.output = read_to_end(output_), .errors = read_to_end(errors_)};
  close(std::exchange(output_, -1));
  close(std::exchange(errors_, -1));
  int ending = 0;
  const bool ended = waitpid(std::exchange(child_, -1), &ending, 0) > 0 && WIFEXITED(ending);
  if (ended && WEXITSTATUS(ending) != CHILD_FAILED) run.status = WEXITSTATUS(ending);
  return run;
}

void set_modes(const std::filesystem::path& folder, std::filesystem::perms folder_mode,
               std::filesystem::perms file_mode) {
  std::filesystem::permissions(folder, folder_mode);
  // Changes only the files that are there now; one made later keeps the mode it is made with.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::filesystem::permissions(entry, file_mode);
  }
}

}  // namespace zemlo
