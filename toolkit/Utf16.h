#pragma once
// The window's Japanese texts are written as UTF-16 literals (u"観測地"): one short way to
// make them QStrings.

#include <QString>

namespace toolkit {

inline QString u16(const char16_t* text) { return QString::fromUtf16(text); }

}  // namespace toolkit
