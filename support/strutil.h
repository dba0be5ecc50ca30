// String routines. All are pure functions; none fails, and a result that would be longer than 255
// characters keeps its first 255. Case means the 26 ASCII letters only.
#pragma once

#include "support/strutil/basics.h"
#include "support/strutil/numbers.h"
#include "support/strutil/words.h"
