#pragma once
// The events window's words for a mutual event of the moons, listed at its maximum: what
// happens, with its type and drop, a line with its contacts for the row's tooltip, and where
// Jupiter hides it.

#include "phenomena/Mutual.h"

#include <QString>

namespace eventlist {

// "掩蔽 極大 P 減光 37%", "食 極大 T 減光 100%".
QString MutualWhatOf(const phenomena::MutualEvent& event);

// "Ⅱ エウロパがⅠ イオを隠す掩蔽：始 21:11:30、極大 21:14:05、終 21:16:40（日本標準時）、
// 部分、等級 0.45、減光 37%".
QString MutualDetailsOf(const phenomena::MutualEvent& event);

// Where the dimmed moon is at maximum: "木星の背後", "木星の影の中", "木星面の手前"; empty
// when Jupiter does not hide it.
QString JupiterHidesText(phenomena::MutualHidden hidden);

}  // namespace eventlist
