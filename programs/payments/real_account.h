// Money is paid from and to real accounts only, never memo accounts.
#pragma once

#include <string_view>

#include "engine/form_definition.h"
#include "records/gl_account.h"

namespace zemlo {

// An account field that takes any number the chart of accounts can hold.
FieldDefinition ledger_account_field(FieldDefinition field);

// Leaves in `accounts->name` what the clerk is to see: the account's name, or why it will not do.
// Without the general ledger every account will do, and has no name.
bool validate_gl_account(GlAccountFile& accounts, std::string_view number,
                         std::string_view memo_refusal);

}  // namespace zemlo
