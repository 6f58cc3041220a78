/*
 * Sets the range of ledger account fields and refuses accounts that are unknown or memo accounts.
 */
#include "programs/payments/real_account.h"

#include <utility>

namespace zemlo {

FieldDefinition ledger_account_field(FieldDefinition field) {
  field.minimum = "1.00";
  field.maximum = "9999.99";
  return account_field(std::move(field));
}

bool validate_gl_account(GlAccountFile& accounts, std::string_view number,
                         std::string_view memo_refusal) {
  if (!accounts.installed()) return true;
  if (!accounts.get_equal(number)) return false;
  // Any flag but "N", a blank one included, counts as a memo account.
  if (accounts->memo_flag == "N") return true;
  accounts->name = memo_refusal;
  return false;
}

}  // namespace zemlo
