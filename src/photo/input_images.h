#pragma once

#include "core/expects.h"
#include "photo/input_image.h"

#include <vector>

namespace vlx {

/// An ordered list of source images, which share them with other lists by reference count: every slot holds one
/// reference, and an image goes with the last slot that holds it. A copy of a list shares all of its images.
class InputImages {
public:
    InputImages() = default;
    InputImages(const InputImages& other);
    InputImages(InputImages&& other) noexcept;
    InputImages& operator=(const InputImages& other);
    InputImages& operator=(InputImages&& other) noexcept;
    ~InputImages();

    int size() const { return static_cast<int>(images_.size()); }
    bool empty() const { return images_.empty(); }
    auto begin() const { return images_.begin(); }
    auto end() const { return images_.end(); }

    /// `i` must lie in the list, as for the accessors below.
    InputImage* get(int i) const
    {
        VLX_EXPECTS(holdsIndex(i));
        return images_[static_cast<size_t>(i)];
    }
    InputImage* operator[](int i) const { return get(i); }
    PanoImage* fullsize(int i) const { return get(i)->fullImage.get(); }
    PanoImage* workImg(int i) const { return get(i)->workImage.get(); }
    PanoImage* thumbnail(int i) const { return get(i)->thumbnailImage.get(); }

    /// Both take a reference to `image`: one that another list holds, or one made with `new` that the lists then own.
    void addImage(InputImage* image) { insertImage(image, size()); }
    /// A position outside the list appends.
    bool insertImage(InputImage* image, int position);
    /// These two return false for an index outside the list.
    bool removeImage(int i);
    bool swapImages(int i, int j);
    void clear();

    /// Both return -1 when the image is not in the list.
    int indexOf(const InputImage* image) const;
    int indexOfWorkImg(const BaseImage* workImage) const;

    void _replaceWorkImg(int i, std::unique_ptr<PanoImage> image) { get(i)->workImage = std::move(image); }
    void _replaceThumbnail(int i, std::unique_ptr<PanoImage> image) { get(i)->thumbnailImage = std::move(image); }

private:
    bool holdsIndex(int i) const { return i >= 0 && i < size(); }
    static void share(InputImage* image) { ++image->refCount_; }
    /// Deletes the image with its last reference.
    static void release(InputImage* image);

    std::vector<InputImage*> images_;
};

/// Each image's place in the list sorted by the paths of the files that it was read from, as people sort file names
/// (photo9 before photo10). Images without a file, and a file given twice, keep their order among each other. Work
/// whose outcome must not hang on the order in which the files were given goes by these places.
std::vector<int> placesByFile(const InputImages& images);

} // namespace vlx
