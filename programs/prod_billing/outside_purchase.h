#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/program_hooks.h"
#include "engine/second_form.h"
#include "programs/prod_billing/billing_files.h"
#include "programs/prod_billing/billing_list.h"
#include "programs/prod_billing/billing_policy.h"
#include "programs/prod_billing/quotes.h"

namespace zemlo {

// The second form of the production programs, on which the billing records of a saved invoice or
// order, their owner, are kept from a list.
class OutsidePurchase : public ProgramHooks {
 public:
  // Keeps the references.
  OutsidePurchase(FormState& state, BillingFiles& files, const BillingPolicy& policy);

  FormDefinition form_definition() override;
  HookStatus hook_event(EngineEvent event) override;
  HookStatus hook_before_insert() override;
  HookStatus hook_before_change() override;
  HookStatus hook_before_update() override;
  HookStatus hook_before_delete() override;
  FileStatus hook_main_file_io(FileCallBlock& call) override;
  Lookup hook_lookup_setup(const Field& field) override;
  void hook_after_field_display(Field& field) override;

 protected:
  // Returns when the clerk leaves the list; `amount` is what the billing should add up to.
  void run_outside_purchase_form(double amount);

  // What only the owner knows.
  virtual void build_billing_list(BillingList& list) = 0;
  virtual bool counts_as_billing(const ProductionBillingRecord& record) const = 0;
  virtual std::vector<std::string> list_summary(const BillingList& list) const = 0;
  virtual ProductionBillingRecord new_record() const = 0;
  // The record's job has been read, as its field is shown or passed.
  virtual void show_job_warning() = 0;
  // Stands in for a cancelled record's blank net reporting category until the status is passed.
  virtual Text<3> cancelled_reporting_category() const = 0;

  // Where an owner may do more.
  virtual void protect_given_fields() {}
  virtual void on_source_accepted(std::string_view /*source_before*/) {}
  // Inside the transaction that inserts the record. False when the owner could not be written.
  virtual bool note_in_owner() { return true; }

  HookStatus check_field(const AcceptedField& entry) override;

  double amount_to_bill() const { return amount_to_bill_; }
  double billing_total() const;
  double difference() const;

  // Shows the fields in that part again, with the texts that explain them.
  void show_again(RecordPart part);
  // For a record that comes back unsaved. A pass from the top would put the defaults in place of
  // the status and the reporting categories that the clerk has typed.
  void resume_behind_defaults();

  BillingFiles& files_;
  ProductionBillingRecord& record_;

 private:
  // The list and its commands.
  void run_billing_list();
  void work_on_line(int line, Key command);
  void begin_new_record();
  void note_accepted_values();
  void show_invoice_amount_difference();
  HookStatus refuse_if_billed(const Notice& notice);

  // Writing.
  void set_billing_gl_accounts();
  void mark_quote_billing();
  FileStatus file_record(FileCallBlock& call);
  std::string_view write_companions(FileOperation write);

  // Client, job, category and the other plain fields.
  HookStatus check_client_or_job(const Field& field);
  bool check_billing_job();
  HookStatus check_billing_category();
  void set_reporting_category_defaults();
  void drop_markup();
  HookStatus check_reporting_category(const Field& field);
  HookStatus look_up_billing_vendor();
  HookStatus check_cancel_reason(const Field& field);

  // Source and status.
  HookStatus check_billing_source();
  bool check_quote_prerequisites();
  void set_quote_statuses();
  void set_purchase_statuses();
  void set_quote_application_statuses();
  void set_allowed_billing_statuses(std::string_view allowed, std::string_view default_status);
  void set_billing_status(std::string_view status);
  HookStatus check_billing_status();
  void follow_billing_status();
  bool has_fixed_reporting_categories() const;

  // Amounts.
  void set_markup_field_access();
  HookStatus check_net_amount();
  HookStatus check_markup_amount();
  bool compute_markup_amount();
  HookStatus warn_quote_balance_negative(std::string_view amount, double QuoteBalance::*part);
  std::vector<ProductionBillingRecord> other_quotes();
  bool carries_markup() const;

  // Dates.
  void check_future_date();
  HookStatus check_accounting_period();
  void set_discount_date_access();

  // Texts beside the fields.
  bool show_billing_category();
  bool show_reporting_category(const Field& field);
  void show_expanded_description();
  void close_description_window();

  bool is_adding() const { return state_.entry.entry_mode == MODE_ADD; }

  const BillingPolicy& policy_;
  SecondForm second_form_;
  BillingList list_;
  double amount_to_bill_ = 0;
  std::optional<char> shorthand_marker_;

  // Of the record being entered.
  Text<1> accepted_source_;
  Text<9> markup_basis_net_;  // the net amount that the markup belongs to
  std::optional<Screen> under_description_window_;
};

}  // namespace zemlo
