#pragma once

#include <set>
#include <span>
#include <string>

#include "tests/simulator/simulation/books.h"

namespace zemlo {

// What must be true of the files whenever every program waits for a key. Each check throws
// std::runtime_error, saying what does not hold.
//
// Nothing in the audit logs orders one user's entries against another's. But only one program runs
// at a time, so the audit follows the logs key by key and has them in the order they were written.
class Audit {
 public:
  // The files as they are now are taken to be right. Keeps the reference.
  explicit Audit(const Books& books);

  // For each file that a key has written to.
  void check_changes(const std::string& file_name, std::span<const Change> changes);
  // When all of those have been seen.
  void check_files_agree() const;

 private:
  using Images = std::multiset<std::string>;

  // A billing file as its starting records and the logs say it must be.
  struct Replay {
    Images images;
    bool in_change = false;  // between the two entries of one change

    enum Action { ADDED, CHANGED_FROM, CHANGED_TO, DELETED };
    void follow(Action action, std::string_view image);
  };

  Images images_of(std::string_view file_name) const;
  void check_paid_invoice(std::string_view payment_image) const;
  void check_serial_number(const Change& change);
  void follow_production_log(const Change& change);
  void follow_media_log(const Change& change);

  const Books& books_;
  Replay production_billing_;
  Replay media_billing_;
  std::set<int> serial_numbers_given_;
};

}  // namespace zemlo
