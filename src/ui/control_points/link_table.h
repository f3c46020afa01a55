#pragma once

#include "ui/control_points/record_table.h"

#include <optional>
#include <vector>

namespace vlx {
class KeypointEditorMgr;
}

/// Lists every link twice: under the heading of each of its images.
class LinkTable : public RecordTable {
    Q_OBJECT

public:
    using ImagePair = std::pair<int, int>;

    explicit LinkTable(QWidget* parent = nullptr);

    /// Copies the links of `model`, and highlights that of `current` under the heading of its first image.
    void showLinks(const vlx::KeypointEditorMgr& model, int imageCount, ImagePair current);
    /// The first link listed under `image` that leads to `otherImage`; -1 matches any.
    std::optional<ImagePair> firstLink(int image, int otherImage) const;

signals:
    /// `image` is the one under whose heading the link was opened.
    void linkOpened(int image, int otherImage);

private:
    struct _link_record {
        int otherImage;
        int keypointCount;
        double deviation;
    };

    void refill() override;
    void addHeading(int image);
    void addLink(int image, const _link_record& link);

    std::vector<std::vector<_link_record>> linksByImage_;
    ImagePair current_{-1, -1};
};
