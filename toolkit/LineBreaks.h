#pragma once

#include <QString>

namespace toolkit {

// The form's texts break lines with a carriage return alone (or CR LF); Qt wants '\n'.
inline QString lineBreaks(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar('\r'), QChar('\n'));
    return text;
}

}  // namespace toolkit
