#include "support/camera_tags.h"
#include "support/modal.h"
#include "support/row_project.h"
#include "support/window_services.h"
#include "ui/shell/commands/stitch_questions.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>

namespace vlx::test {
namespace {

void tagFocalLengths(PanoramaBase& panorama, const std::vector<unsigned>& millimetres)
{
    for (int i = 0; i < panorama.images.size(); ++i)
        panorama.images[i]->metadata.exif =
            std::make_unique<ExifInfo>(cameraTags("Test", "Test", millimetres[size_t(i)] * 10, millimetres[size_t(i)]));
}

TEST(StitchQuestions, OnlyASingleRowThatAlignsThroughOneLensAsksAboutUnequalFocalLengths)
{
    const WindowServices services;
    RowProject row;
    ASSERT_TRUE(row.load());
    tagFocalLengths(row.engine, {28, 45, 28});
    {
        const NextModal<QMessageBox> decline([](QMessageBox& box) {
            EXPECT_TRUE(box.text().contains("unterschiedlicher Brennweite"));
            box.button(QMessageBox::No)->click();
        });
        EXPECT_FALSE(EqualFocalLengthCheck(row.engine));
    }
    tagFocalLengths(row.engine, {28, 28, 28});
    EXPECT_TRUE(EqualFocalLengthCheck(row.engine));

    // A panorama gives each focal length a lens of its own.
    SceneProject scene(ProcessingStep::imagesLoaded);
    tagFocalLengths(scene.engine, {28, 45, 28});
    bool asked = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&asked] {
        if (auto* box = dynamic_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            asked = true;
            box->button(QMessageBox::No)->click();
        }
    });
    watch.start(5);
    EXPECT_TRUE(EqualFocalLengthCheck(scene.engine));
    EXPECT_FALSE(asked);
}

} // namespace
} // namespace vlx::test
