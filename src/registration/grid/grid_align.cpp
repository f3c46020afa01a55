/*
 * Gives the images of a shooting grid their starting orientations and keeps a backup with which an
 * edit can be undone. The backup and centerHorizontal() work on the lists bound by init() and do
 * nothing to images while these are missing, whereas updateGridImages() works on the lists it is
 * passed.
 */
#include "registration/grid/grid_align.h"

#include "photo/input_images.h"
#include "photo/options/global_config.h"
#include "registration/image_angles.h"

namespace vlx {

GridAlign::GridAlign()
{
    reset();
}

// Defined here because the header only declares _ImageOrientation, and destroying or copying a
// vector of it needs the full type.
GridAlign::~GridAlign() = default;
GridAlign::GridAlign(const GridAlign&) = default;
GridAlign& GridAlign::operator=(const GridAlign&) = default;

void GridAlign::init(InputImages* images, std::vector<InputImage*>* connected)
{
    images_ = images;
    connected_ = connected;
}

void GridAlign::reset()
{
    params_ = backupParams_ = {.metaDataEnabled = globalConfig.useOrientationMetadata};
    gridHfov_ = gridVfov_ = -1;
    backupOrientations_.clear();
    backupConnected_.clear();
}

void GridAlign::setParams(const GridParams& params)
{
    params_ = params;
    params_.makeValid();
}

void GridAlign::initBackup()
{
    backupParams_ = params_;
    if (images_ && connected_) {
        backupOrientations_ = orientationsOf(*images_);
        backupConnected_ = *connected_;
    }
}

void GridAlign::restoreBackup()
{
    if (!images_ || !connected_)
        return;
    params_ = backupParams_;
    restoreImages(*images_, connected_);
}

void GridAlign::restoreImages(InputImages& images, std::vector<InputImage*>* connected) const
{
    setOrientations(images, backupOrientations_);
    if (connected) {
        *connected = backupConnected_;
        // Images may have left the list since the backup was made, and their pointers must not
        // return to `connected`.
        std::erase_if(*connected, [&](const InputImage* image) { return images.indexOf(image) < 0; });
    }
}

void GridAlign::updateGridImages(InputImages& images, std::vector<InputImage*>* connected, double hfov, double vfov,
                                 bool restore)
{
    gridHfov_ = hfov;
    gridVfov_ = vfov;
    if (connected)
        connected->clear();
    // `connected` is already empty at this point, so with the grid off and no `restore` it stays
    // that way.
    if (!gridEnabled() && restore)
        restoreImages(images, connected);

    const GridAngles angles = getCDYawCDPitch(hfov, vfov, images.size());
    for (int i = 0; i < images.size(); ++i) {
        const GridPosition position = getGridPosition(i, images.size());
        if (!position.valid())
            continue;
        // Yaw grows with the column and pitch falls with the row: from a first pitch of 20 with
        // steps of 40, row 1 looks at -20.
        images[i]->projection.orientation = {angles.firstYaw + position.column * angles.dYaw,
                                             angles.firstPitch - position.row * angles.dPitch, rotate(), hfov};
        if (connected)
            connected->push_back(images[i]);
    }
}

bool GridAlign::centerHorizontal()
{
    if (!gridEnabled() || !images_ || !connected_)
        return false;
    const int n = images_->size();
    std::vector<CircularMean> columnYaws(actualColumns(n));
    if (columnYaws.size() < 2)
        return false;
    for (int i = 0; i < n; ++i) {
        if (!isInGrid(i))
            continue;
        const InputImage* image = images_->get(i);
        // Leaving here is harmless to the images, as nothing is turned until all of them have been
        // checked.
        if (std::ranges::find(*connected_, image) == connected_->end())
            return false;
        // A circular mean keeps yaws on both sides of the 180 degree seam, such as 179 and -179,
        // from averaging to 0.
        columnYaws[getGridPosition(i, n).column].add(image->projection.orientation.yaw);
    }

    CircularMean middle;
    middle.add(columnYaws[columnYaws.size() / 2 - 1].value());
    middle.add(columnYaws[columnYaws.size() / 2].value());
    shiftYaw(*images_, horzCenter() - middle.value());
    return true;
}

} // namespace vlx
