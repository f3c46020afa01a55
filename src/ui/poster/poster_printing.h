#pragma once

#include "core/threads/progress.h"
#include "ui/poster/bitmap_update.h"
#include "ui/poster/poster_layout.h"

#include <QString>

#include <memory>

class QPainter;
class QPrinter;

/// The picture of a poster. Everything is borrowed.
struct PrintPosterDef {
    const vlx::VxRenderer::StreamImage& image;
    const vlx::hdr::PostProcessTonemap& tonemapper; ///< for half and float pixels
    void* displayTransform = nullptr;               ///< for the preview only
};

/// A high-resolution printer with its default settings: the one called `name`, else the one that this function gave
/// last, else the system's default, else any. Without a system printer it prints into a PDF file that is still to be
/// named.
std::unique_ptr<QPrinter> GetCurrentPrinter(const QString& name = {});

/// Whether the system offers a printer at all.
bool hasSystemPrinter();

/// Draws the cut marks and glue strips of a page, in page pixels.
void drawPageMarks(QPainter& painter, const PosterLayout& layout, QPoint page);

/// Prints one sheet for each of `pages`, holding only a small band of the image at a time. False when the printer
/// does not start or fails, or the image cannot be read.
bool printPoster(QPrinter& printer, const PrintPosterDef& poster, const PosterLayout& layout,
                 const std::vector<QPoint>& pages, const vlx::ProgressCallback& progress = {});
