#pragma once
// A started window on the real clock and event pump, as the user has it, shared by the
// benchmarks of one binary.

#include "app/MainForm.h"

MainForm& benchForm();
