#include "platform/chaining/parcel.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <string_view>
#include <system_error>

namespace zemlo {
namespace {

constexpr off_t LARGEST_PARCEL = 1 << 22;

// 64-bit FNV-1a.
std::string checksum(std::string_view bytes) {
  std::uint64_t sum = 0xCBF29CE484222325;
  for (const unsigned char byte : bytes) sum = (sum ^ byte) * 0x100000001B3;
  return std::to_string(sum);
}

// An item is written as its length, a colon and its bytes.
std::string framed(const std::string& item) { return std::to_string(item.size()) + ':' + item; }

std::optional<std::string> take_item(std::string_view& bytes) {
  std::size_t length = 0;
  const auto [end, error] = std::from_chars(bytes.begin(), bytes.end(), length);
  const std::string_view rest(end, bytes.end());
  if (error != std::errc() || !rest.starts_with(':') || length >= rest.size()) return std::nullopt;
  bytes = rest.substr(1 + length);
  return std::string(rest.substr(1, length));
}

// The first item is the checksum of all that follows it.
std::string wrap(const Parcel& parcel) {
  std::string items;
  for (const std::string& item : parcel) items += framed(item);
  return framed(checksum(items)) + items;
}

std::optional<Parcel> unwrap(std::string_view bytes) {
  const std::optional<std::string> expected_sum = take_item(bytes);
  if (expected_sum != checksum(bytes)) return std::nullopt;
  Parcel parcel;
  while (const std::optional<std::string> item = take_item(bytes)) parcel.push_back(*item);
  if (!bytes.empty()) return std::nullopt;
  return parcel;
}

}  // namespace

Descriptor leave_parcel(ParcelSlot slot, const Parcel& parcel) {
  if (fcntl(slot, F_GETFD) != -1) throw std::system_error(EBUSY, std::generic_category());
  const std::string bytes = wrap(parcel);
  const Descriptor file(memfd_create("zemlo", MFD_CLOEXEC));
  if (file.number() < 0 || write(file.number(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
      dup2(file.number(), slot) != slot) {
    throw std::system_error(errno, std::generic_category());
  }
  return Descriptor(slot);
}

std::optional<Parcel> take_parcel(ParcelSlot slot) {
  struct stat status {};
  if (fstat(slot, &status) != 0) return std::nullopt;
  const Descriptor file(slot);
  if (!S_ISREG(status.st_mode) || status.st_size > LARGEST_PARCEL) return std::nullopt;
  std::string bytes(status.st_size, '\0');
  if (pread(file.number(), bytes.data(), bytes.size(), 0) != status.st_size) return std::nullopt;
  return unwrap(bytes);
}

}  // namespace zemlo
