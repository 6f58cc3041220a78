// ncurses without its macros, which would take over names such as `clear` and `erase`.
#pragma once

#define NCURSES_NOMACROS
#include <ncurses.h>
