/*
 * Declares the hooks and rules of check entry, which share the one record check_ and the files
 * around it. The engine calls the hooks, and accepted fields reach the private rules through
 * check_field. The rules for invoice lines take a line number, which line_of finds from the field.
 */
#pragma once

#include <optional>

#include "engine/program_hooks.h"
#include "records/gl_account.h"
#include "records/manual_check.h"
#include "records/posted_invoice.h"
#include "records/vendor.h"

namespace zemlo {

// HESTORIN records checks that were written by hand, and the posted invoices they pay.
class ManualCheck final : public ProgramHooks {
 public:
  using ProgramHooks::ProgramHooks;

  FormDefinition form_definition() override;
  HookStatus hook_program_setup() override;
  HookStatus hook_open_files() override;
  void hook_error() override;
  HookStatus hook_event(EngineEvent event) override;
  HookStatus hook_before_insert() override;
  HookStatus hook_before_search_entry() override;
  HookStatus hook_match_record() override;
  HookStatus hook_before_change() override;
  HookStatus hook_before_update() override;
  Lookup hook_lookup_setup(const Field& field) override;
  void hook_after_field_display(Field& field) override;

 private:
  // This row and the next lie below the form, whose last invoice line is on row 20.
  static constexpr int TOTALS_ROW = 22;
  static constexpr int NOTICE_ROW = 23;

  HookStatus check_field(const AcceptedField& entry) override;
  bool check_vendor();
  bool is_gl_account(const Field& field);
  bool validate_check_gl_account(std::string_view account);
  bool verify_manual_check_balance();
  bool verify_discount_account();
  void show_notice(std::string_view text, Ink ink = NORMAL_COLORS);
  void show_warning(std::string_view text, Ink ink = NORMAL_COLORS);
  void clear_check_message_rows();

  // The invoice lines, counted from 0.
  std::optional<std::size_t> line_of(const Field& field);
  bool check_line_field(const AcceptedField& entry, std::size_t line);
  bool check_line_invoice(std::size_t line);
  // Also copies the invoice's period flag and payables type to the line; the payables account is
  // copied by check_line_invoice alone.
  bool look_up_check_line_invoice(std::size_t line);
  void set_line_in_use(std::size_t line, bool in_use);
  void reset_check_line_fields();
  double line_total() const;
  void show_check_line_totals();

  ManualCheckFile checks_{state_.files};
  // Refers to the record inside checks_, so checks_ must stay declared, and thereby built, before
  // it.
  ManualCheckRecord& check_ = *checks_;
  VendorFile vendors_{state_.files};
  PostedInvoiceFile invoices_{state_.files};
  GlAccountFile gl_accounts_{state_.files};

  Text<4> named_vendor_;  // the vendor that the name on the check belongs to
};

}  // namespace zemlo
