#include "capture/CaptureMessages.h"

namespace capture {

using observer::Message;
using observer::MessageForm;

Message FaultMessage(const CaptureReading& reading)
{
    const std::string& detail = reading.detail;
    switch (reading.fault) {
    case Fault::CannotOpen: return {MessageForm("cannot be read: %1"), {detail}};
    case Fault::Missing: return {MessageForm("does not exist")};
    case Fault::Folder: return {MessageForm("is a folder, not a capture file")};
    case Fault::NotRegular:
        if (detail == "fifo")
            return {MessageForm("is a named pipe, not a capture file: it is not opened")};
        if (detail == "device")
            return {MessageForm("is a device, not a capture file: it is not opened")};
        if (detail == "socket")
            return {MessageForm("is a socket, not a capture file: it is not opened")};
        return {MessageForm("is no regular file: it is not opened")};
    case Fault::SerTooShort:
        return {MessageForm("is shorter than the 178-byte header of a SER video")};
    case Fault::NotSer:
        return {MessageForm("is no SER video: it does not begin with LUCAM-RECORDER")};
    case Fault::SerColour:
        return {MessageForm("has a colour id the SER format does not know: %1"), {detail}};
    case Fault::SerDepth: return {MessageForm("has a bit depth outside 1 to 16: %1"), {detail}};
    case Fault::SerSize:
        return {MessageForm("has a size in its header that is zero or negative: %1"), {detail}};
    case Fault::SerTruncated:
        return {MessageForm("is cut short: the frames its header counts do not fit in the file")};
    case Fault::SerTooLarge:
        return {MessageForm("has frames of %1 pixels, more than the 8192 x 8192 a light curve is "
                            "measured on"),
                {detail}};
    case Fault::NotFits: return {MessageForm("is no FITS file: it does not begin with SIMPLE")};
    case Fault::FitsNoEnd: return {MessageForm("has a FITS header without its END card")};
    case Fault::FitsByte:
        return {MessageForm("has a FITS header without its END card: the byte at offset %1 "
                            "cannot be in a header"),
                {detail}};
    case Fault::FitsTimeSystem:
        return {MessageForm("gives its times in a time system other than UTC: %1"), {detail}};
    case Fault::FitsValue:
        return {MessageForm("has a header value that cannot be read: %1"), {detail}};
    case Fault::FitsRange:
        return {MessageForm("has a header value outside what it can mean: %1"), {detail}};
    case Fault::NameDate:
        return {MessageForm("has a name whose date or time does not exist: %1"), {detail}};
    case Fault::OutOfYears: return {MessageForm("holds a time outside the years 1 to 8500")};
    case Fault::NoTime:
        return {MessageForm("says nothing of when it was taken, in the file or its name")};
    }
    return {MessageForm("says nothing of when it was taken, in the file or its name")};
}

Message FaultMessage(const std::string& name, const CaptureReading& reading)
{
    //: A file's name, quoted, and why it gives no time ("'a.ser' is cut short: ...").
    return {MessageForm("%1 %2"), {observer::Quoted(name)}, {FaultMessage(reading)}};
}

Message WarningMessage(Warning warning, const std::string& longestSpan)
{
    switch (warning) {
    case Warning::NoFrameTimes: return {MessageForm("no time stamps for the frames")};
    case Warning::NoUtc: return {MessageForm("no UTC start in the header")};
    case Warning::Zone:
        return {MessageForm("the local start is not whole quarter-hours from the UTC start")};
    case Warning::Order: return {MessageForm("the frame stamps do not increase")};
    case Warning::DateOrder:
        return {MessageForm("DATE-END is before DATE-OBS, or DATE-AVG outside them")};
    case Warning::Header:
        return {MessageForm("the header's start is over 2 s from the first frame's stamp")};
    case Warning::ExtraBytes:
        return {MessageForm("bytes beyond the frames that are no time stamps")};
    case Warning::NoDuration: return {MessageForm("a start without an end or an exposure")};
    case Warning::Span: return {MessageForm("longer than %1 from start to end"), {longestSpan}};
    case Warning::Name: return {MessageForm("the name's time is over 9 s from the file's own")};
    }
    return {MessageForm("no time stamps for the frames")};
}

}  // namespace capture
