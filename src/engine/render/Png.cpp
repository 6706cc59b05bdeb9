#include "engine/render/Png.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <memory>
#include <stdexcept>

namespace talvoran {
namespace {

[[noreturn]] void FailToRead(const std::filesystem::path& file) {
    throw std::runtime_error("cannot read the picture " + file.string() + ": " + stbi_failure_reason());
}

template <class Sample>
std::vector<Sample> Decode(Sample* (*load)(const char*, int*, int*, int*, int), const std::filesystem::path& file,
                           int channels, int& width, int& height) {
    const std::unique_ptr<Sample, void (*)(void*)> samples(load(file.c_str(), &width, &height, nullptr, channels),
                                                           stbi_image_free);
    if (!samples) FailToRead(file);
    return {samples.get(), samples.get() + static_cast<size_t>(width) * height * channels};
}

}  // namespace

Bitmap ReadPngHeader(const std::filesystem::path& file) {
    Bitmap bitmap;
    if (!stbi_info(file.c_str(), &bitmap.width, &bitmap.height, nullptr)) FailToRead(file);
    return bitmap;
}

Bitmap ReadPng(const std::filesystem::path& file) {
    Bitmap bitmap;
    bitmap.rgba = Decode(stbi_load, file, 4, bitmap.width, bitmap.height);
    return bitmap;
}

GreyBitmap ReadGreyPng(const std::filesystem::path& file) {
    GreyBitmap bitmap;
    bitmap.values = Decode(stbi_load_16, file, 1, bitmap.width, bitmap.height);
    return bitmap;
}

void WritePng(const std::filesystem::path& file, const Bitmap& bitmap) {
    if (!stbi_write_png(file.c_str(), bitmap.width, bitmap.height, 4, bitmap.rgba.data(), bitmap.width * 4))
        throw std::runtime_error("cannot write the picture " + file.string());
}

}  // namespace talvoran
