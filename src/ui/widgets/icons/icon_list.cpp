#include "ui/widgets/icons/icon_list.h"

#include "ui/widgets/icons/svg_icon.h"

#include <algorithm>

std::vector<DuotoneIcon> IconList::icons;

QString svgPath(const QString& name)
{
    return ":/svgs/duotoneSvgs/" + name + ".svg";
}

void IconList::initialize()
{
    using enum tIcons;
    icons = {
        {importImages, svgPath("importImages2"), true, 0xF0C135, 0x896B18, 0xFFF2C0, 0x4F3F11},
        {inputImages, svgPath("inputImages"), true, 0x81BEFF, 0x427A86},
        {fileNew, svgPath("fileNew2"), true, 0xDDDDDD, 0x222222, 0xFFFFFF, 0xFFFFFF},
        {open, svgPath("open"), true, 0xE0BA56, 0x896B18},
        {save, svgPath("save"), true, 0x009BD3, 0x004B66},
        {align, svgPath("align"), true, 0x6FD133, 0x477E2F, 0x34657F, 0x7BCAEC},
        {questionMark, svgPath("questionmark"), true, 0x3F96D5, 0x1782B4},
        {exclamationMark, svgPath("exclamationmark"), true, 0x3987C1, 0x3176A7},
        {printer, svgPath("printer2"), true, 0xCACBBF, 0x222222, 0x00FF15, 0x00FF15},
        {lens, svgPath("lens"), true, 0xCACBBF, 0x222222, 0x5F9EBD, 0x80D3FF},
        {blendOverlap, svgPath("b_overlap"), false},
        {blendLinear, svgPath("b_linear"), false},
        {blendMultiband, svgPath("b_multiband"), false},
        {gps, svgPath("gps"), true, 0x87C1FF, 0x354C64},
        {hashNumber, svgPath("hashNumber"), true, 0xDDDDDD, 0x000000},
        {stitch360, svgPath("stitch360"), true, 0x6FD133, 0x477E2F, 0x34657F, 0x7BCAEC},
        {edit, svgPath("edit2"), true, 0xFEC430, 0x9D782D, 0xDD3AC9, 0xF10004},
        {hdr, svgPath("hdr"), true, 0x000000},
        {hdrActive, svgPath("hdr_active"), true, 0x000000},
        {crop, svgPath("crop"), true, 0xEF3838, 0xEF4336},
        {resize, svgPath("resize"), true, 0xDDDDDD, 0x000000},
        {nut, svgPath("nut"), true, 0xDDDDDD, 0x000000},
        {fullSize, svgPath("fullsize"), true, 0xDDDDDD, 0x000000},
        {replace, svgPath("replace"), true, 0x198A00, 0x1FAA00, 0xFF4245, 0xDE0007},
        {trash, svgPath("trash"), true, 0xA8BEFC, 0x354C64},
        {fileMagnify, svgPath("filemagnify"), true, 0xDDDDDD, 0x222222, 0xFFFFFF, 0xFFFFFF},
        {squaresFour, svgPath("squaresFour"), true, 0xDDDDDD, 0x000000},
        {list, svgPath("list"), true, 0xDDDDDD, 0x000000},
        {close, svgPath("close"), true, 0xDDDDDD, 0x000000},
        {printerSetup, svgPath("printerSetup"), true, 0xDDDDDD, 0x222222, 0xFFFFFF, 0xFFFFFF},
        {saveImage, svgPath("saveImage"), true, 0x00A1DC, 0x004B66, 0xA3C3CC, 0x4A595D},
        {rotateLeft, svgPath("rotateLeft2"), true, 0xA0DDB4, 0x043900, 0x2EE371, 0x098D00},
        {rotateRight, svgPath("rotateRight2"), true, 0xA0DDB4, 0x043900, 0x2EE371, 0x098D00},
        {rotate180, svgPath("rotate180"), true, 0xA0DDB4, 0x043900, 0x2EE371, 0x098D00},
        {sliders, svgPath("sliders"), true, 0x8E8EF0, 0x6363E3, 0x272142, 0xFBF8FF},
        {hotspot, svgPath("hotspot"), true, 0xF93C68, 0xF33487},
        {fitWindow, svgPath("fitWindow"), true, 0xDDDDDD, 0x000000},
        {zoomIn, svgPath("zoomin2"), true, 0xDDDDDD, 0x000000},
        {zoomOut, svgPath("zoomout2"), true, 0xDDDDDD, 0x000000},
        {copy, svgPath("copy"), true, 0x9DC7FF, 0x263B9D},
        {paste, svgPath("paste"), true, 0xF19364, 0x9D7144},
        {erase, svgPath("erase"), true, 0xFF498F, 0xC62852},
        {fill, svgPath("fill"), true, 0x42DD59, 0x278434},
        {window, svgPath("window"), true, 0xDDDDDD, 0x000000},
        {splitWindow, svgPath("splitWindow"), true, 0xDDDDDD, 0x000000},
        {arrowUp, svgPath("arrow-up"), true, 0xDDDDDD, 0x000000},
        {arrowDown, svgPath("arrow-down"), true, 0xDDDDDD, 0x000000},
        {circleCrop, svgPath("circleCrop"), true, 0xEF3838, 0xEF4336},
        {hourglass, svgPath("hourglass"), true, 0xDDDDDD, 0x000000},
        {flare, svgPath("flare"), true, 0xEADA00, 0xD59D19, 0xFF8F0F, 0xFFB908},
        {horizon, svgPath("horizon"), true, 0xA0DDB4, 0x0B8200, 0x2EE371, 0x075600},
        {reverseOrder, svgPath("reverseOrder"), true, 0xA0DDB4, 0x043900, 0x2EE371, 0x098D00},
        {warning, svgPath("warning"), true, 0xE0BA56, 0x896B18},
        {sun, svgPath("sun"), true, 0xDDDDDD, 0x222222, 0xFFFFFF, 0xFFFFFF},
        {moon, svgPath("moon"), true, 0xDDDDDD, 0x222222, 0xFFFFFF, 0xFFFFFF},
        {projection, svgPath("projection"), true, 0xE1DEC4, 0x363306, 0xFFFFFF, 0xFFFFFF},
    };
}

QIcon IconList::get(tIcons id)
{
    const auto icon = std::ranges::find(icons, id, &DuotoneIcon::iconId);
    if (icon == icons.end() || icon->resourcePath.isEmpty())
        return {};
    return SvgIcon::icon(icon->resourcePath, icon->recolour, int(icon->colour0), int(icon->colour1), int(icon->colour2),
                         int(icon->colour3));
}
