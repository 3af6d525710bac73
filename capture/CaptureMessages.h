#pragma once
// Why a capture gives no time and what makes its times doubtful, as messages: English forms
// that the command line words in the reader's language and the window in Japanese.

#include "capture/CaptureTimes.h"
#include "observer/Message.h"

#include <string>

namespace capture {

// Why the file gives no time, said of the file as a sentence's predicate: "is cut short: the
// frames its header counts do not fit in the file".
observer::Message FaultMessage(const CaptureReading& reading);

// The same after the file's name: "'a.ser' is cut short: ...".
observer::Message FaultMessage(const std::string& name, const CaptureReading& reading);

// What makes the times doubtful; longestSpan names the longest span not warned of as its
// reader knows it ("--max-span" on the command line).
observer::Message WarningMessage(Warning warning, const std::string& longestSpan);

}  // namespace capture
