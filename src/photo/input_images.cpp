#include "photo/input_images.h"

#include <algorithm>

namespace vlx {

bool InputImages::insertImage(InputImage* image, int position)
{
    images_.insert(holdsIndex(position) ? images_.begin() + position : images_.end(), image);
    image->increaseRefCounter();
    return true;
}

bool InputImages::removeImage(int i)
{
    if (!holdsIndex(i))
        return false;
    InputImage* image = get(i);
    images_.erase(images_.begin() + i);
    image->decreaseRefCounter();
    return true;
}

bool InputImages::swapImages(int i, int j)
{
    if (!holdsIndex(i) || !holdsIndex(j))
        return false;
    std::swap((*this)[i], (*this)[j]);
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
