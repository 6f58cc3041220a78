// The commands that the bars offer. A program's own bar is made of the same ones.
#pragma once

#include "runtime/command_bar.h"

namespace zemlo {

// Pairs a key with the text that describes the command, as do the constants below.
// read_command_key answers with a Key, so within one bar the key is what tells commands apart.
constexpr Command ADD_COMMAND{Key::F1, "ADD a new record to this file"};
constexpr Command SEARCH_COMMAND{Key::F4,
                                 "SEARCH for an existing record, to then be changed or deleted"};
constexpr Command EXIT_COMMAND{Key::ESC, "return to the previous operation"};
constexpr Command HELP_COMMAND{Key::QUESTION_MARK, "get information about this program"};
// turn_page goes round at either end, so on a form of one page this key leaves the current page as
// it is.
constexpr Command NEXT_PAGE_COMMAND{Key::PAGE_DOWN,
                                    "view the next page of this data record, if another exists"};
constexpr Command PREVIOUS_PAGE_COMMAND{
    Key::PAGE_UP, "view the previous page of this data record, if another exists"};

constexpr Command CHANGE_COMMAND{Key::F2, "change this record"};
constexpr Command DELETE_COMMAND{Key::F3, "delete this record, after confirmation"};
constexpr Command NEXT_MATCH_COMMAND{Key::F5, "search for and display the next matching record"};
constexpr Command PREVIOUS_MATCH_COMMAND{Key::F6,
                                         "search for and display a previous matching record"};
constexpr Command NEXT_RECORD_COMMAND{Key::F7, "display the next record in the file"};
constexpr Command PREVIOUS_RECORD_COMMAND{Key::F8, "display the previous record in the file"};
// Has the same key as EXIT_COMMAND under another text, so a caller could not tell the two apart in
// one bar.
constexpr Command RETURN_COMMAND{Key::ESC, "return to the previous screen"};

}  // namespace zemlo
