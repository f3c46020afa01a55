/*
 * Orients images by the gimbal angles in their XMP text, as one block or one by one. The alignment
 * first asks whether the metadata is complete, an answer remembered under the joined file names,
 * then fits a single turn over the connected images, and only then appends the others. That order
 * matters, since appended images already carry recorded angles and would pull the fit towards no
 * turn. The two stack queries stand apart and compare cells of the grid.
 */
#include "registration/placement/metadata_or_grid_align.h"

#include "formats/host/image_formats.h"
#include "geometry/camera/virtual_camera.h"
#include "geometry/solver/trust_region_lm.h"
#include "photo/input_images.h"
#include "registration/image_angles.h"
#include "registration/orientation/panorama_orientation.h"
#include "registration/placement/xmp_parse.h"

namespace vlx {
namespace {

/// Finds the yaw, pitch and roll, in degrees, that turn the aligned directions onto those from the metadata.
class MinimizeMetadataAlign : public VxRegistration::MinimizeTask {
public:
    MinimizeMetadataAlign() { parameters = {0.1, 0.1, 0.1}; }

    void add(const tvec3<double>& aligned, const tvec3<double>& metadata)
    {
        directions_.emplace_back(aligned, metadata);
        // evaluate() writes one residual for each pair, so the count has to follow the list.
        numResiduals = int(directions_.size());
    }

    void evaluate(std::span<const double> point, std::span<double> residuals) override
    {
        const tmatrix4x4<double> turn = rotation(point);
        std::ranges::transform(directions_, residuals.begin(), [&](const auto& pair) {
            // With w = 0 the vector counts as a direction. Only viewing directions are compared,
            // so a single pair would leave the turn about its own direction free.
            return angleBetween((turn * homogeneous(pair.first, 0.0)).xyz(), pair.second);
        });
    }

    static tmatrix4x4<double> rotation(std::span<const double> point)
    {
        return rotationOf({point[0], point[1], point[2]});
    }

private:
    std::vector<std::pair<tvec3<double>, tvec3<double>>> directions_;
};

const std::wstring& fileName(const InputImage& image)
{
    return (image.workImage ? image.workImage : image.fullImage)->reader().filename();
}

/// The image's orientation with its gimbal angles put in. A long packet is not kept in memory once it has been read.
std::optional<_ImageOrientation> gimbalOrientation(InputImage& image)
{
    constexpr size_t longestCachedPacket = 65536;
    std::string& cached = image.metadata.text;
    const std::string packet = cached.empty() && Formats ? Formats->readXMPData(fileName(image).c_str()) : cached;
    // Starting from the present orientation keeps its other fields, such as the field of view.
    _ImageOrientation orientation = image.projection.orientation;
    if (!XmpParse::getDJIDroneOrientation(packet, orientation.yaw, orientation.pitch, orientation.roll))
        return std::nullopt;
    // Swapping gives the memory back, which clear() need not do. A text of exactly 65536 bytes
    // stays.
    if (cached.size() > longestCachedPacket)
        std::string().swap(cached);
    VirtualCamera::normalizeYPR_deg(orientation.yaw, orientation.pitch, orientation.roll);
    return orientation;
}

void turnTowardsMetadata(const std::vector<InputImage*>& images)
{
    MinimizeMetadataAlign task;
    for (InputImage* image : images) {
        const _ImageOrientation aligned = image->projection.orientation;
        // An image without readable angles is paired with its own direction and so votes for no
        // turn.
        task.add(viewingDirection(aligned), viewingDirection(gimbalOrientation(*image).value_or(aligned)));
    }
    VxRegistration::TrustRegionLM::solve(task);
    PanoramaOrientation::transform(images, MinimizeMetadataAlign::rotation(task.parameters));
}

} // namespace

bool MetadataOrGridAlign::metaDataAvailable(const InputImages& images)
{
    std::wstring names;
    // The line feed keeps the names a, bc apart from ab, c. Order counts too: a reordered list is
    // checked anew.
    for (const InputImage* image : images)
        names += fileName(*image) + L'\n';
    // While unset, checkedNames_ differs from every string, so the first call does the work even
    // for an empty list.
    if (names != checkedNames_) {
        checkedNames_ = std::move(names);
        metaDataCached_ = !images.empty() && std::ranges::all_of(images, [](InputImage* image) {
            return gimbalOrientation(*image).has_value();
        });
    }
    return metaDataCached_;
}

bool MetadataOrGridAlign::alignOnMetadata(const InputImages& images, std::vector<InputImage*>& connected)
{
    constexpr size_t fewestForRotation = 3;
    if (!metaDataAvailable(images))
        return false;
    if (connected.size() >= fewestForRotation)
        turnTowardsMetadata(connected);

    // Taken before the loop appends to the list. With no connected image, the others keep their
    // own field of view and lens.
    const InputImage* reference = connected.empty() ? nullptr : connected.front();
    for (InputImage* image : images) {
        if (std::ranges::find(connected, image) != connected.end())
            continue;
        const std::optional<_ImageOrientation> orientation = gimbalOrientation(*image);
        // The remembered answer can be older than the files. Dropping the names makes the next
        // check read them again.
        if (!orientation) {
            checkedNames_.reset();
            break;
        }
        image->projection.orientation = *orientation;
        if (reference) {
            image->projection.orientation.fov = reference->projection.orientation.fov;
            image->copyLens(reference);
        }
        connected.push_back(image);
    }
    params_.metaDataAvailable = true;
    return true;
}

bool MetadataOrGridAlign::sameGridStackConnected(int a, int b) const
{
    if (!images_ || !connected_ || std::min(a, b) < 0 || std::max(a, b) >= std::ssize(*connected_))
        return false;
    return sameGridStackInput(images_->indexOf((*connected_)[a]), images_->indexOf((*connected_)[b]));
}

bool MetadataOrGridAlign::sameGridStackInput(int a, int b) const
{
    const int n = images_ ? images_->size() : 0;
    const GridPosition position = getGridPosition(a, n);
    // Testing one position is enough, since the other must equal it.
    return position.valid() && position == getGridPosition(b, n);
}

} // namespace vlx
