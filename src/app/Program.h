// The program from its start to its end, whoever hosts it.
#pragma once

#include <memory>
#include <string>

#include "shared/Host.h"

/// Opens the window, plays until it is closed, and answers with the exit status.
int runProgram(const std::string& resourceRoot, std::unique_ptr<Host> host);
