#include "registration/grid/grid_align.h"

#include "photo/input_images.h"
#include "photo/options/global_config.h"
#include "registration/orientation/image_angles.h"

namespace vlx {

GridAlign::GridAlign()
{
    reset();
}

GridAlign::~GridAlign() = default;
GridAlign::GridAlign(const GridAlign&) = default;
GridAlign& GridAlign::operator=(const GridAlign&) = default;

void GridAlign::init(InputImages* images, std::vector<InputImage*>* connected)
{
    m_images = images;
    m_connected = connected;
}

void GridAlign::reset()
{
    m_params = m_backupParams = {.metaDataEnabled = globalConfig.useOrientationMetadata};
    m_gridHfov = m_gridVfov = -1;
    m_backupOrientations.clear();
    m_backupConnected.clear();
}

void GridAlign::setParams(const GridParams& params)
{
    m_params = params;
    m_params.makeValid();
}

void GridAlign::initBackup()
{
    m_backupParams = m_params;
    if (m_images && m_connected) {
        m_backupOrientations = orientationsOf(*m_images);
        m_backupConnected = *m_connected;
    }
}

void GridAlign::restoreBackup()
{
    if (!m_images || !m_connected)
        return;
    m_params = m_backupParams;
    restoreImages(*m_images, m_connected);
}

void GridAlign::restoreImages(InputImages& images, std::vector<InputImage*>* connected) const
{
    setOrientations(images, m_backupOrientations);
    if (connected) {
        *connected = m_backupConnected;
        std::erase_if(*connected, [&](const InputImage* image) { return images.indexOf(image) < 0; });
    }
}

void GridAlign::updateGridImages(InputImages& images, std::vector<InputImage*>* connected, double hfov, double vfov,
                                 bool restore)
{
    m_gridHfov = hfov;
    m_gridVfov = vfov;
    if (connected)
        connected->clear();
    if (!gridEnabled() && restore)
        restoreImages(images, connected);

    const GridAngles angles = getCDYawCDPitch(hfov, vfov, images.size());
    for (int i = 0; i < images.size(); ++i) {
        const GridPosition position = getGridPosition(i, images.size());
        if (!position.valid())
            continue;
        images[i]->projection.orientation = {angles.firstYaw + position.column * angles.dYaw,
                                             angles.firstPitch - position.row * angles.dPitch, rotate(), hfov};
        if (connected)
            connected->push_back(images[i]);
    }
}

bool GridAlign::centerHorizontal()
{
    if (!gridEnabled() || !m_images || !m_connected)
        return false;
    const int n = m_images->size();
    std::vector<CircularMean> columnYaws(actualColumns(n));
    if (columnYaws.size() < 2)
        return false;
    for (int i = 0; i < n; ++i) {
        if (!isInGrid(i))
            continue;
        const InputImage* image = m_images->get(i);
        if (std::ranges::find(*m_connected, image) == m_connected->end())
            return false;
        columnYaws[getGridPosition(i, n).column].add(image->projection.orientation.yaw);
    }

    CircularMean middle;
    middle.add(columnYaws[columnYaws.size() / 2 - 1].value());
    middle.add(columnYaws[columnYaws.size() / 2].value());
    shiftYaw(*m_images, horzCenter() - middle.value());
    return true;
}

} // namespace vlx
