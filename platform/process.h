#pragma once

#include "common/shortstring.h"

namespace orvek::platform {

// The absolute path of the running executable, links resolved; empty if the system does not say.
ShortString<> OwnPath();

// From here on a closed pipe or a file size limit fails the write instead of ending the process.
void SurviveFailedWrites();

}  // namespace orvek::platform
