// Child processes, for what cannot be shown or must not be changed inside the test's own.
#pragma once

#include <sys/types.h>

#include <functional>

namespace zemlo {

// Runs `work` in a child, where expectations count as usual. No database may be open.
pid_t start_process(const std::function<void()>& work);

// Waits for the child. False when an expectation failed in it, or it did not end by itself.
bool succeeded(pid_t child);

}  // namespace zemlo
