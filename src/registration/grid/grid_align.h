#pragma once

#include "registration/grid/grid_params.h"

#include <array>
#include <vector>

namespace vlx {

class InputImage;
class InputImages;
struct _ImageOrientation;

/// A cell of the grid; (-1, -1) for an image outside it.
struct GridPosition {
    int row = -1;
    int column = -1;

    bool valid() const { return row >= 0 && column >= 0; }
    friend bool operator==(const GridPosition&, const GridPosition&) = default;
};

/// Where the cells look, in degrees: a cell has yaw `firstYaw + column * dYaw`, pitch `firstPitch - row * dPitch`.
struct GridAngles {
    double firstYaw, firstPitch;
    double dYaw, dPitch;
    double totalWidth, totalHeight; ///< Covered by the whole grid.
};

/// The shooting grid of a panorama: which image lies in which cell, and which orientation follows from that.
/// Throughout, `i` is an index into the image list, `n` the length of that list, and angles are degrees.
/// The angles of grid images are start values only; the grid puts no bounds on them.
class GridAlign {
public:
    /// Indices into the result of get4Neigbhours() and get8Neigbhours().
    enum Neighbour { left, right, up, down, upLeft, upRight, downLeft, downRight };

    GridAlign();
    ~GridAlign();
    GridAlign(const GridAlign&);
    GridAlign& operator=(const GridAlign&);

    /// Binds the panorama's image list and its list of connected images; both must outlive this object.
    void init(InputImages* images, std::vector<InputImage*>* connected);
    /// Default parameters and no backup; the lists stay bound.
    void reset();

    const GridParams& getParams() const { return params_; }
    /// Like every setter, this one forces the values into their ranges.
    void setParams(const GridParams& params);

    bool gridEnabled() const { return params_.gridEnabled; }
    int rows() const { return params_.rows; }
    int columns() const { return params_.columns; }
    tLayoutOrder order() const { return params_.order; }
    tLayoutDirection direction() const { return params_.direction; }
    tLayoutStart start() const { return params_.start; }
    tGridDistance horzType() const { return params_.horzType; }
    tGridDistance vertType() const { return params_.vertType; }
    double horzOverlap() const { return params_.horzOverlap; }
    double horzSpacing() const { return params_.horzSpacing; }
    double vertOverlap() const { return params_.vertOverlap; }
    double vertSpacing() const { return params_.vertSpacing; }
    double horzCenter() const { return params_.horzCenter; }
    double vertCenter() const { return params_.vertCenter; }
    double rotate() const { return params_.rotate; }
    int startIndex() const { return params_.startIndex; }
    bool hdrStacksEnabled() const { return params_.hdrStacksEnabled; }
    /// Images per cell: 1 while stacks are off.
    int exposureStackSize() const { return params_.hdrStacksEnabled ? params_.exposureStackSize : 1; }
    bool strictOverlaps() const { return params_.strictOverlaps; }
    bool metaDataEnabled() const { return params_.metaDataEnabled; }
    bool metaDataAvailable() const { return params_.metaDataAvailable; }

    // Setters with a result return the value stored.
    void setGridEnabled(bool on) { params_.gridEnabled = on; }
    int setRows(int count) { return set(params_.rows, count); }
    int setColumns(int count) { return set(params_.columns, count); }
    void setOrder(tLayoutOrder value) { set(params_.order, value); }
    void setDirection(tLayoutDirection value) { set(params_.direction, value); }
    void setStart(tLayoutStart value) { set(params_.start, value); }
    void setHorzType(tGridDistance value) { set(params_.horzType, value); }
    void setVertType(tGridDistance value) { set(params_.vertType, value); }
    double setHorzOverlap(double percent) { return set(params_.horzOverlap, percent); }
    double setHorzSpacing(double angle) { return set(params_.horzSpacing, angle); }
    double setVertOverlap(double percent) { return set(params_.vertOverlap, percent); }
    double setVertSpacing(double angle) { return set(params_.vertSpacing, angle); }
    double setHorzCenter(double yaw) { return set(params_.horzCenter, yaw); }
    double setVertCenter(double pitch) { return set(params_.vertCenter, pitch); }
    double setRotate(double roll) { return set(params_.rotate, roll); }
    int setStartIndex(int i, int n) { return set(params_.startIndex, i < n ? i : n - 1); }
    void enableHDRStacks(bool on) { params_.hdrStacksEnabled = on; }
    int setExposureStackSize(int count) { return set(params_.exposureStackSize, count); }
    void setStrictOverlaps(bool on) { params_.strictOverlaps = on; }
    void setMetaDataEnabled(bool on) { params_.metaDataEnabled = on; }

    /// Remembers the parameters, the images' orientations and the connected images, for a cancelled edit.
    void initBackup();
    /// Orientations are restored only while the number of images is the same.
    void restoreBackup();

    // Layout
    bool isInGrid(int i) const;
    GridPosition getGridPosition(int i, int n) const;
    /// The place of an image inside its stack; -1 outside the grid.
    int getStackPosition(int i) const;
    /// The first image of the stack in a cell; -1 when the cell is empty.
    int getFirstImageIdx(int n, GridPosition position) const;
    /// Counts the images before the grid from 0, and those after it from 0 again; -1 for grid images.
    int nonGridIndex(int i) const;
    int totalGridImages(int n) const;
    /// The rows and columns that hold images.
    int actualRows(int n) const;
    int actualColumns(int n) const;
    /// The first images of the cells around, -1 where there is none. `wrap` joins the last column to the first.
    std::array<int, 4> get4Neigbhours(int i, int n, bool wrap) const;
    std::array<int, 8> get8Neigbhours(int i, int n, bool wrap) const;

    // Geometry, for images that cover `hfov` x `vfov`
    double deltaYaw(double hfov, double vfov, int n) const;
    double deltaPitch(double hfov, double vfov) const;
    GridAngles getCDYawCDPitch(double hfov, double vfov, int n) const;
    /// Sets the rows and columns that suit `n` images best; nothing while the grid is off.
    void proposeGrid(int n, double hfov, double vfov);
    /// Overlap of neighbouring cells as a fraction, by the field of view last given to updateGridImages().
    double horizontalPercent(int n) const;
    double verticalPercent() const;
    /// Quarter turns, 0 to 3, that come closest to rotate().
    int thumbOrientation() const;

    // Placement
    /// Gives the grid images their nominal orientation and makes them the `connected` ones (may be null). While the
    /// grid is off, `connected` is emptied or, with `restore`, gets the backup, as do the orientations.
    void updateGridImages(InputImages& images, std::vector<InputImage*>* connected, double hfov, double vfov,
                          bool restore);
    /// Turns the bound images so that the middle of the grid looks at horzCenter(). False, with nothing changed,
    /// when a grid image is not connected or there are fewer than two columns.
    bool centerHorizontal();

protected:
    GridParams params_;
    InputImages* images_ = nullptr;
    std::vector<InputImage*>* connected_ = nullptr;

private:
    template <typename Value>
    Value set(Value& field, Value value)
    {
        field = value;
        params_.makeValid();
        return field;
    }

    int64_t capacity() const;
    int usedCells(int n) const;
    int cellsPerLine(int n) const;
    int usedLines(int n) const;
    void restoreImages(InputImages& images, std::vector<InputImage*>* connected) const;

    double gridHfov_ = -1;
    double gridVfov_ = -1;
    GridParams backupParams_;
    std::vector<_ImageOrientation> backupOrientations_;
    std::vector<InputImage*> backupConnected_;
};

} // namespace vlx
