#pragma once

#include "analysis/core/MonoSignal.h"

namespace echoloop::analysis::test {

/// A recording of tests/fixtures/takes/ (made by scripts/make-take-fixtures), decoded to mono.
MonoSignal LoadTake(const char* name);

} // namespace echoloop::analysis::test
