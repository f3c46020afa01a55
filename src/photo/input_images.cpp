/*
 * Keeps ordered lists of shared images by counting references by hand, and ranks images by file
 * name. One slot stands for one reference: inserting or copying a pointer calls share(), removing
 * one calls release(), while moving a list or swapping slots changes no count. Null pointers must
 * not be put into a list.
 */
#include "photo/input_images.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <string_view>
#include <utility>

namespace vlx {

InputImages::InputImages(const InputImages& other) : images_(other.images_)
{
    std::ranges::for_each(images_, share);
}

InputImages::InputImages(InputImages&& other) noexcept : images_(std::exchange(other.images_, {})) {}

InputImages& InputImages::operator=(const InputImages& other)
{
    // `copy` takes its references before the old images are given up, so an image in both lists
    // does not drop to zero in between, nor does self-assignment lose any.
    InputImages copy(other);
    std::swap(images_, copy.images_);
    return *this;
}

InputImages& InputImages::operator=(InputImages&& other) noexcept
{
    // The old images pass to `other`, which releases them when it is cleared or destroyed.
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
    // Counted after the insertion, so a failed allocation leaves the count right. size() is not a
    // held index and therefore appends, which addImage relies on.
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

namespace {

/// Whether path `a` comes before `b` as people sort file names: a run of digits by its number, so that photo9 comes
/// before photo10; equal numbers with fewer leading zeros first.
bool comesBefore(const std::wstring& a, const std::wstring& b)
{
    const auto isDigit = [](wchar_t c) { return c >= L'0' && c <= L'9'; };
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (!isDigit(a[i]) || !isDigit(b[j])) {
            if (a[i] != b[j])
                return a[i] < b[j];
            ++i;
            ++j;
            continue;
        }
        const size_t startA = i, startB = j;
        while (i < a.size() && isDigit(a[i]))
            ++i;
        while (j < b.size() && isDigit(b[j]))
            ++j;
        // Leading zeros aside, the number of more digits is the larger.
        const std::wstring_view digitsA = std::wstring_view(a).substr(startA, i - startA);
        const std::wstring_view digitsB = std::wstring_view(b).substr(startB, j - startB);
        // find_first_not_of gives npos for a run of zeros, and min turns that into an empty
        // number, smaller than any other. Numbers stay text, so long runs cannot overflow.
        const std::wstring_view numberA = digitsA.substr(std::min(digitsA.find_first_not_of(L'0'), digitsA.size()));
        const std::wstring_view numberB = digitsB.substr(std::min(digitsB.find_first_not_of(L'0'), digitsB.size()));
        if (numberA.size() != numberB.size())
            return numberA.size() < numberB.size();
        if (numberA != numberB)
            return numberA < numberB;
        // 007 against 7: the numbers are equal, so 7 with its single digit comes first.
        if (digitsA.size() != digitsB.size())
            return digitsA.size() < digitsB.size();
    }
    // At least one path has run out here: a path that begins the other comes first, and equal
    // paths give false, as sorting requires.
    return a.size() - i < b.size() - j;
}

} // namespace

std::vector<int> placesByFile(const InputImages& images)
{
    const auto path = [&images](int i) -> std::wstring {
        const PanoImage* full = images.fullsize(i);
        return full ? full->reader().filename() : std::wstring();
    };
    std::vector<std::wstring> paths;
    paths.reserve(size_t(images.size()));
    for (int i = 0; i < images.size(); ++i)
        paths.push_back(path(i));
    std::vector<int> order(paths.size());
    std::iota(order.begin(), order.end(), 0);
    // Stable, so that equal paths keep the list's order; empty paths sort to the front.
    std::ranges::stable_sort(order, comesBefore, [&paths](int i) -> const std::wstring& { return paths[size_t(i)]; });
    std::vector<int> places(order.size());
    // Inverts `order`, which names the image at each place: paths b, c, a give order 2, 0, 1 and
    // places 1, 2, 0.
    for (size_t place = 0; place < order.size(); ++place)
        places[size_t(order[place])] = int(place);
    return places;
}

} // namespace vlx
