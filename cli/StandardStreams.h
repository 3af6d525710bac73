#pragma once
// Standard output and error as every command writes them: each write checked and its first
// fault kept, so that one place, once the command is done, can name it and fail. A reader
// gone from a pipe ends the program at once, as SIGPIPE does when it is not ignored.

#include "cli/Commands.h"

namespace cli {

// Standard input with checked streams onto file descriptors 1 and 2; standard output is
// line-buffered on a terminal and fully buffered elsewhere, standard error unbuffered.
Streams CheckedStandardStreams();

// The command's exit status once standard output is flushed and closed: Failed, with one line
// on standard error naming the reason, when it could not take everything (a full disk,
// /dev/full); Failed too when standard error itself could not.
int Finished(int status, const Streams& streams);

}  // namespace cli
