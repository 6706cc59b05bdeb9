#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace talvoran {

/// A picture: RGBA bytes with straight alpha, the top row first. It needs no window until it is drawn.
class Texture {
public:
    /// A PNG file of the content.
    static std::shared_ptr<Texture> Load(const std::string& path);
    /// Transparent white, to be filled with `Write`.
    Texture(int width, int height);
    ~Texture();

    int Width() const { return width; }
    int Height() const { return height; }
    void Write(int x, int y, int areaWidth, int areaHeight, std::span<const std::uint8_t> rgba);
    /// For a picture that is to be drawn soon: while a window is open, its file is decoded on a worker from now on,
    /// and not in the frame that first draws it.
    void Prefetch() const;
    /// For one that is no longer to be drawn: lets go of what `Prefetch` decoded, unless it has been drawn already.
    void ForgetPrefetch() const;
    /// False for a file's picture that is drawn only now and then, such as a loading screen's: its copy on the
    /// graphics device goes a few frames after it was last drawn, and the file is read again when it is next wanted.
    void KeepOnDevice(bool kept) const;

    /// The renderer's own side of the picture.
    struct Storage;
    Storage& GetStorage() const { return *storage; }

private:
    int width;
    int height;
    std::unique_ptr<Storage> storage;
};

}  // namespace talvoran
