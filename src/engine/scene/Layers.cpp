/*
 * Looks up layer numbers and tags in layers.yaml and builds the bits of a LayerMask from data.
 */
#include "engine/scene/Layers.h"

#include <algorithm>

#include "engine/system/Data.h"
#include "engine/system/PerRun.h"

namespace talvoran {
namespace {

struct LayerFile {
    const Data& data = Data::Load("layers.yaml");
};
PerRun<LayerFile> file;

}  // namespace

int LayerNamed(std::string_view name) {
    const Data* layer = file->data["layers"].Find(name);
    if (!layer) throw std::runtime_error("unknown layer \"" + std::string(name) + "\"");
    const long long number = layer->Integer();
    // LayerMask::Of shifts a 32-bit 1 by this number, so 32 or more would be undefined.
    if (number < 0 || number > 31) layer->Fail("a layer's number is 0 to 31");
    return static_cast<int>(number);
}

bool IsKnownTag(std::string_view tag) {
    return std::ranges::any_of(file->data["tags"].Items(), [&](const Data& known) { return known.Text() == tag; });
}

void LayerMask::Read(const Data& data, Reader& reader) {
    if (data.IsMap()) {
        // The inner call reads the exceptions: a layer numbered 3 gives bits 8, and the flip
        // leaves all but that one set.
        Read(data["except"], reader);
        bits = ~bits;
    } else if (data.IsScalar()) {
        bits = data.Text() == "all" ? ~0u : static_cast<std::uint32_t>(data.Integer());
    } else {
        bits = 0;
        for (const Data& name : data.Items()) bits |= Of(name.Text()).bits;
    }
}

}  // namespace talvoran
