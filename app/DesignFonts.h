#pragma once
// The window's design fonts, with Japanese gothic and mincho faces standing in wherever
// the design faces are not installed.

#include <QFont>

enum class DesignFace { Gothic, PGothic, Mincho };

// Registers the stand-ins once; call before the first font is made.
void registerDesignFontSubstitutes();
QFont designFont(DesignFace face, double points);
