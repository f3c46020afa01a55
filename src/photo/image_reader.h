#pragma once

#include "core/pixel/pixel.h"
#include "core/platform/system_file.h"
#include "formats/host/image_load_options.h"

#include <QByteArray>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace vlx {

class ColorProfile;
class ExifInfo;
class InternalCMS;
class tbaseImageProperties;

/// `tooLarge`: the decoded image would fit neither into the memory the process may use nor onto the temporary disk.
/// `damaged`: a format knows the file but cannot read it, as when the file ends early. `developmentTooLarge`: a RAW
/// file's development, which stays in memory whole, would not fit beside what the process holds. `outOfMemory`: an
/// allocation failed while the file was read or prepared, as under a tight limit on the process. `changed`: the
/// file no longer holds what it held when it was identified.
enum class tImageIOResult : int32_t {
    loaded = 0,
    fileNotFound = 1,
    loadFailed = 2,
    unknownFormat = 3,
    tooLarge = 4,
    damaged = 5,
    developmentTooLarge = 6,
    outOfMemory = 7,
    changed = 8,
};

/// Whether `bytes` fit into `memoryLimit` (-1: not known) or into `freeDiskBytes`, where swapped blocks would go.
bool fitsMemoryOrDisk(int64_t bytes, int64_t memoryLimit, uint64_t freeDiskBytes);

/// Knows one source file and how to develop it, so that its pixels can be read now and again later. Copies made after
/// identify() share what one of them keeps of a RAW file's development (see read()).
class ImageReader {
public:
    using GetLineProc = uint8_t* (*)(void* image, int row, bool readOnly);
    using UnlockLineProc = void (*)(void* image, int row);

    ImageReader() = default;
    /// Without `raw` the format host's RAW defaults apply. `loadParameter` is the version of the project file that
    /// the RAW options came from, 0 for none.
    ImageReader(std::wstring path, const _RawLoadOptions* raw, bool keepHighDepth, bool keepFloat, int loadParameter);

    /// Finds size, format and pixel type; on failure the status becomes unknownFormat, or damaged. Notes what the file
    /// holds, so that later reads can tell when it was replaced.
    bool identify();
    /// Fills `image`, which has the identified size, row by row through `getLine` and `unlockLine`; on failure the
    /// status becomes loadFailed, or damaged. `cms`, `exif` and `profile` may be null. While a RAW file develops, the
    /// stream images' budget keeps developmentBytes() back; where the development does not fit (see
    /// developmentFits()), nothing is read and the status becomes developmentTooLarge.
    /// A RAW file read in bands (see needsBands()) keeps its development in a disk-backed image, which the reads that
    /// follow with the same settings give again instead of developing the file anew, as long as the file is unchanged
    /// and they want no `exif`. `image` has the identified size and imagePixelType(). A file that
    /// changedSinceIdentified(), before the read or during it, gives no image, and the status becomes changed. Any
    /// thread may call.
    bool read(tbaseImageProperties* image, GetLineProc getLine, UnlockLineProc unlockLine, InternalCMS* cms,
              ExifInfo* exif, ColorProfile* profile, bool loadOption);
    /// Fills `exif` and `profile`, either of which may be null, as read() does, without decoding the pixels.
    /// The profile is the one that read() gives an image of imagePixelType().
    bool readMetadata(ExifInfo* exif, ColorProfile* profile);

    const std::wstring& filename() const { return filename_; }
    void setFilename(std::wstring path) { filename_ = std::move(path); }
    const _RawLoadOptions& raw() const { return info_.raw; }
    void setRaw(const _RawLoadOptions& raw);

    tImageIOResult status() const { return status_; }
    /// Whether the file no longer holds what identify() found, as where another photograph was copied over it: its
    /// size differs, or its time and its first or last bytes do. A file that was only touched has not changed. Where
    /// size and time are the same, this only asks the system; otherwise it reads up to 128 KiB. False before
    /// identify().
    bool changedSinceIdentified() const;
    /// After a failed read(), whether the file itself is to blame: fileNotFound where it is gone, changed where
    /// changedSinceIdentified(); `otherwise` where neither is so.
    tImageIOResult fileFailure(tImageIOResult otherwise) const;
    /// After a successful read() or readMetadata(): the decoder reported damage to the file that cost no pixels.
    bool reportedDamage() const { return info_.reportedDamage; }
    int width() const { return info_.width; }
    int height() const { return info_.height; }
    /// Index into the format host's list, -1 until identified.
    int formatId() const { return info_.formatId; }
    tPixelType originalPixelType() const { return originalPixelType_; }
    const ImageLoadOptions& loadInfo() const { return info_; }

    /// The RGBA type to load this file into.
    tPixelType imagePixelType() const;
    /// The bytes of the image that read() fills, from the identified size and imagePixelType().
    int64_t decodedBytes() const;
    /// What the decoder holds besides the image while it reads the file, in bytes: for a RAW file the file, the
    /// sensor data, the developed picture at four 16-bit channels and the demosaicing threads' tiles; 0 for the
    /// others, which decode a few rows at a time.
    int64_t developmentBytes() const;
    /// The bytes that a development may take now: what the memory the process may use leaves beside what it holds
    /// outside stream images and the block that they keep while a RAW file develops; -1 where nothing limits it.
    /// Asks the system.
    int64_t developmentRoom() const;
    /// Whether a RAW file's development fits into developmentRoom(); true for the other files. Asks the system.
    bool developmentFits() const;
    /// Whether the identified image fits into the memory the process may use or onto the disk of the temporary
    /// folder. Asks the system, so a caller asks once before it allocates.
    bool fitsMemoryOrDisk() const;
    /// Whether the decoded image would take so much of the stream images' memory that it is better read row by row
    /// into its disk-backed copy or, reduced, into a smaller image than into memory whole. A RAW file, whose
    /// band-wise reads keep a disk-backed copy of its development, is read whole wherever the process's limit leaves
    /// room for it beside its development and what is resident. Asks the system.
    bool needsBands() const;
    /// Whether read() gives the rows of an integer image in order and with the profile that readMetadata() tells, so
    /// that they can be taken in bands; not so for floating-point pixels.
    bool readsInBands() const;
    /// Whether read() can fill a disk-backed image row by row, so that the pixels never need to be in memory whole.
    /// A RAW file is developed whole inside the decoder, which holds about 12 bytes a pixel meanwhile, but its rows
    /// still reach the target one at a time.
    bool readsIntoStream() const;
    /// Whether the file is a RAW or DNG file, which is developed rather than decoded.
    bool isRaw() const;
    /// The RGBA type that keeps the depth of `type`.
    tPixelType suitableImgPixelType(tPixelType type) const;

    /// How many times RAW files have been developed since the program started. For reading only.
    static inline std::atomic<int> developments = 0;

private:
    struct KeptDevelopment;
    struct DevelopmentKey;

    DevelopmentKey developmentKey(const InternalCMS* cms, bool loadOption) const;
    /// Whether `image` takes rows of the kept development as they are.
    bool fitsKept(const tbaseImageProperties* image) const;
    /// Fills `image` from the kept development; false when there is none that these settings would give.
    bool readKept(tbaseImageProperties* image, GetLineProc getLine, UnlockLineProc unlockLine, const InternalCMS* cms,
                  ColorProfile* profile, bool loadOption);

    const _RawLoadOptions* givenRaw() const { return info_.hasRaw ? &info_.raw : nullptr; }
    /// Takes what a load of the file told, `loading`, into `info_`: all of it where it `loaded`, else only why it
    /// failed, so that the size and format that identify() found stay for the next read.
    void takeLoadResult(const ImageLoadOptions& loading, bool loaded);

    /// A file's size and time, and a digest of its first and last bytes.
    struct Stamp {
        FileVersion version;
        QByteArray digest;
    };
    static Stamp stampOf(const std::wstring& path);

    std::wstring filename_;
    /// The file as identify() found it.
    std::optional<Stamp> identified_;
    ImageLoadOptions info_;
    tPixelType originalPixelType_{};
    tImageIOResult status_ = tImageIOResult::loaded;
    bool keepHighDepth_ = false;
    bool keepFloat_ = false;
    int loadParameter_ = 0;
    /// Made by identify() for a RAW file; shared by the copies.
    std::shared_ptr<KeptDevelopment> kept_;
};

} // namespace vlx
