// Files, directories and their names. No routine prints anything or ends the program.
#pragma once

#include "support/fileutil/paths.h"
