#pragma once
// The animation button's two captions: the one that starts an animation and the one that stops it.

#include <QString>

namespace timecontrol {

inline QString startAnimationCaption() { return QString::fromUtf16(u"ｱﾆﾒｰｼｮﾝ"); }

inline QString stopAnimationCaption() { return QString::fromUtf16(u"ｱﾆﾒ停止"); }

}  // namespace timecontrol
