// What a behaviour test of a program includes.
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "platform/code_page.h"
#include "tests/support/clerk.h"

namespace zemlo {

using enum Key;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

template <std::size_t N>
void PrintTo(const Text<N>& text, std::ostream* output) {
  *output << '"' << to_utf8(text) << '"';
}

// A clerk at the sample installation. A second Clerk(installation) is a second workstation.
class ProgramTest : public testing::Test {
 protected:
  template <class Record>
  std::vector<Record> stored() {
    return installation.stored<Record>();
  }

  Installation installation;
  Clerk clerk{installation};
};

// Holds the table of the form in use against its picture and its help file: each field that can be
// entered stands exactly on a run of underscores, and has a hint that fits and a help text.
testing::AssertionResult form_is_sound(const Clerk& clerk);

}  // namespace zemlo
