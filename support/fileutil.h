// Files, directories and their names. No routine prints anything or ends the program.
#pragma once

#include "support/fileutil/filebuffer.h"
#include "support/fileutil/operations.h"
#include "support/fileutil/paths.h"
#include "support/fileutil/retry.h"
#include "support/fileutil/search.h"
