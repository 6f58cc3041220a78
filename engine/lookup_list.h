#pragma once

#include "engine/data_file.h"
#include "engine/program_hooks.h"
#include "runtime/choice_list.h"

namespace zemlo {

// The codes and names of a file. The code is the last segment of key 0. The list opens the file for
// itself, so the program's current record and buffer stay as they are.
class LookupList final : public ChoiceSource {
 public:
  LookupList(const DataFile& listed, const LookupTexts& limits);

  std::vector<Choice> choices_from(std::string_view code, int count) override;
  std::vector<Choice> choices_before(std::string_view code, int count) override;

  void close() { file_.close(); }

 private:
  bool seek(std::string_view code);
  std::string current_key();
  Choice current_choice() const;

  std::string buffer_;
  DataFile file_;
  Segment code_;
  std::string key_prefix_;
  std::string lowest_key_;
  std::string highest_key_;
};

}  // namespace zemlo
