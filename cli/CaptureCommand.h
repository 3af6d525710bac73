#pragma once
// `tavorin capture FILE...`: each capture's mid-time, read from the file itself, with the
// figures `cm` gives for it, its name in the imagers' convention and what makes its times
// doubtful.

#include "capture/CaptureTimes.h"
#include "cli/Commands.h"
#include "cli/RowWriter.h"

#include <string>
#include <vector>

namespace cli {

struct CaptureRequest {
    std::vector<std::string> files;
    Format format = Format::Table;
    bool utFirst = false;
    double maxSpanSeconds = capture::DefaultMaxSpanSeconds;
};

// One row a file read, in the order given; one line on err for each file that gives no
// time. Failed when there was one, else Done.
int WriteCaptures(const CaptureRequest& request,
                  const std::optional<observer::MeasuredGrs>& measured,
                  const ephemeris::GrsTable& grsTable, const Streams& s);

// Why the file gives no time, as a sentence's end: "is cut short: ...".
std::string FaultText(const capture::CaptureReading& reading);

// The warning in words, as the table gives it.
std::string WarningWords(capture::Warning warning);

}  // namespace cli
