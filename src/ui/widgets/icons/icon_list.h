#pragma once

#include <QIcon>

#include <vector>

enum class tIcons : int32_t {
    importImages = 0,
    inputImages = 1,
    fileNew = 2,
    open = 3,
    save = 4,
    align = 5,
    questionMark = 6,
    exclamationMark = 7,
    printer = 8,
    lens = 9,
    blendOverlap = 10,
    blendLinear = 11,
    blendMultiband = 12,
    gps = 13,
    hashNumber = 14,
    stitch360 = 15,
    edit = 16,
    hdr = 17,
    hdrActive = 18,
    crop = 19,
    resize = 20,
    nut = 21,
    fullSize = 22,
    replace = 23,
    trash = 24,
    fileMagnify = 25,
    squaresFour = 26,
    list = 27,
    close = 28,
    printerSetup = 29,
    saveImage = 30,
    rotateLeft = 31,
    rotateRight = 32,
    rotate180 = 33,
    sliders = 34,
    hotspot = 35,
    fitWindow = 36,
    zoomIn = 37,
    zoomOut = 38,
    copy = 39,
    paste = 40,
    erase = 41,
    fill = 42,
    window = 43,
    splitWindow = 44,
    arrowUp = 45,
    arrowDown = 46,
    circleCrop = 47,
    hourglass = 48,
    flare = 49,
    horizon = 50,
    reverseOrder = 51,
    warning = 52,
    sun = 53,
    moon = 54,
    projection = 55,
};

/// One two-tone drawing and its colours as 0xRRGGBB.
struct DuotoneIcon {
    static constexpr uint32_t none = 0xFFFFFFFF;

    tIcons iconId;
    QString resourcePath;
    bool recolour;
    uint32_t colour0 = none; ///< first colour on a dark appearance
    uint32_t colour1 = none; ///< first colour on a light one; none is as on dark
    uint32_t colour2 = none; ///< second colour on a dark appearance
    uint32_t colour3 = none; ///< second colour on a light one; none is as on dark
};

/// The icons of the commands. The program and each loadable library have a table of their own; the drawings are
/// resources of the program.
class IconList {
public:
    /// Builds the table anew.
    static void initialize();

    /// Null for a number that the table lacks, and so for every number before initialize().
    static QIcon get(tIcons id);

    /// The developer console edits the colours.
    static std::vector<DuotoneIcon> icons;
};

/// The resource path of a drawing, for those that have no number.
QString svgPath(const QString& name);
