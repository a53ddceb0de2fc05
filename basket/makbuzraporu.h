#pragma once
// The card receipt of the payment page as a layout of the report engine: A5
// landscape, title, labelled fields, the sentence and the foot.
#include "basket/sanalpos.h"
#include "report/report.h"

namespace bx::basket {

report::Report makbuzRaporu(const MakbuzBilgisi &m);

} // namespace bx::basket
