// How a program writes down its form: the picture of each page, then the table of its fields.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data_file.h"
#include "engine/date_parts.h"
#include "runtime/field.h"

namespace zemlo {

// The three fields of a date, drawn as "__-__-__".
struct DateDefinition {
  std::string_view name;
  int row = 0;
  int column = 0;
  bool required = false;
  bool this_month = false;  // a new record starts with today's month and year
  bool display_only = false;
};

struct FormDefinition {
  std::string title;
  DataFile* main_file = nullptr;  // what the engine adds to, searches, changes and deletes from
  std::optional<std::size_t> search_field_count;
  std::vector<std::string_view> pages;
  std::vector<FieldDefinition> fields;

  // The picture is UTF-8. It opens with a line feed, after which its first line is screen row 3.
  // The fields added next belong to this page.
  void add_page(std::string_view picture) { pages.push_back(picture); }

  // In the order of entry.
  void add(const FieldDefinition& field);
  void add(std::initializer_list<FieldDefinition> table);

  // A search asks only for the fields that have been added so far.
  void end_search_fields() { search_field_count = fields.size(); }

  // For a Date or a YearFirstDate.
  template <class AnyDate>
  void add_date(AnyDate& date, const DateDefinition& definition) {
    add_date_parts(date.month, date.day, date.year, definition);
  }

  // The five fields that the engine stamps, drawn as "__-__-__" and "__:__".
  template <class AnyDate>
  void add_stamp(AnyDate& date, Position date_at, Time& time, Position time_at) {
    add_stamp_parts({date.month, date.day, date.year, time.hour, time.minute}, date_at, time_at);
  }

 private:
  void add_date_parts(FieldValue month, FieldValue day, FieldValue year,
                      const DateDefinition& date);
  void add_stamp_parts(const std::array<FieldValue, 5>& parts, Position date_at, Position time_at);
};

// The kinds of field that every form has. Each completes a line of the table.

// Two decimals, right-justified: an amount or a percentage.
FieldDefinition amount_field(FieldDefinition field);
// A general-ledger account, such as "0410.00".
FieldDefinition account_field(FieldDefinition field);
// A whole number with leading zeros. It may be given the type of a month or a year.
FieldDefinition digits_field(FieldDefinition field);
FieldDefinition yes_or_no_field(FieldDefinition field);

}  // namespace zemlo
