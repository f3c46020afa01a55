#include "photo/input_images.h"

#include <algorithm>
#include <utility>

namespace vlx {

InputImages::InputImages(const InputImages& other) : images_(other.images_)
{
    std::ranges::for_each(images_, share);
}

InputImages::InputImages(InputImages&& other) noexcept : images_(std::exchange(other.images_, {})) {}

InputImages& InputImages::operator=(const InputImages& other)
{
    InputImages copy(other);
    std::swap(images_, copy.images_);
    return *this;
}

InputImages& InputImages::operator=(InputImages&& other) noexcept
{
    std::swap(images_, other.images_);
    return *this;
}

InputImages::~InputImages()
{
    clear();
}

void InputImages::release(InputImage* image)
{
    if (--image->refCount_ <= 0)
        delete image;
}

bool InputImages::insertImage(InputImage* image, int position)
{
    images_.insert(holdsIndex(position) ? images_.begin() + position : images_.end(), image);
    share(image);
    return true;
}

bool InputImages::removeImage(int i)
{
    if (!holdsIndex(i))
        return false;
    InputImage* image = get(i);
    images_.erase(images_.begin() + i);
    release(image);
    return true;
}

bool InputImages::swapImages(int i, int j)
{
    if (!holdsIndex(i) || !holdsIndex(j))
        return false;
    std::swap(images_[static_cast<size_t>(i)], images_[static_cast<size_t>(j)]);
    return true;
}

void InputImages::clear()
{
    while (!empty())
        removeImage(size() - 1);
}

int InputImages::indexOf(const InputImage* image) const
{
    const auto found = std::ranges::find(images_, image);
    return found == end() ? -1 : static_cast<int>(found - begin());
}

int InputImages::indexOfWorkImg(const BaseImage* workImage) const
{
    for (int i = 0; i < size(); ++i)
        if (workImg(i) == workImage)
            return i;
    return -1;
}

} // namespace vlx
