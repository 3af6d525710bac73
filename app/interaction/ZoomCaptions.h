#pragma once
// The zoom button's two captions: they tell the layout and the button itself which view is shown.

#include <QString>

namespace interaction {

// Shown in the wide view: the button magnifies.
inline QString magnifyCaption() { return QString::fromUtf16(u"拡大"); }

// Shown in the magnified view: the button returns to the wide view.
inline QString wideViewCaption() { return QString::fromUtf16(u"広域"); }

}  // namespace interaction
