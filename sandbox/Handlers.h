#pragma once

// All that a file of handlers needs. docs/local-server.md shows one.

#include "sandbox/core/Records.h"
#include "sandbox/core/Refusal.h"
#include "sandbox/core/Request.h"
#include "sandbox/core/Rules.h"
