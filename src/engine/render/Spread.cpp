/*
 * Fills both ends of a spread from data: a lone 3 gives low 3 and high 3, so every pick is 3.
 */
#include "engine/render/Spread.h"

#include "engine/system/Data.h"

namespace talvoran {

void Spread::Read(const Data& data, Reader&) {
    if (data.IsList() && data.Items().size() != 2) data.Fail("expected one number, or [lowest, highest]");
    low = static_cast<float>((data.IsList() ? data.Items()[0] : data).Number());
    high = static_cast<float>((data.IsList() ? data.Items()[1] : data).Number());
}

}  // namespace talvoran
