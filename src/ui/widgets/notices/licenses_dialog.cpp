/*
 * Shows the third-party works as one HTML page, generated from a fixed table. Each work has a
 * title row that links to its key, and the work whose key is in openKey_ also gets a text row. A
 * click changes that key and rebuilds the page.
 */
#include "ui/widgets/notices/licenses_dialog.h"

#include "ui/widgets/appearance/dpi_scale.h"
#include "ui_licenses_dialog.h"

#include <QFile>

#include <algorithm>

namespace {

/// The full licence, where there is one, is the resource ":/licenses/" + key.
struct Work {
    // Serves as link target, anchor stem and resource name, so it must be unique and not empty; an
    // empty openKey_ means that nothing is open.
    const char* key;
    const char* title;
    const char* notice = "";
};

constexpr Work works[] = {
    {"libjpg", "libjpg", "The JPEG Module is based in part on the work of the Independent JPEG Group (libjpeg)."},
    {"libjpg-turbo", "libjpg-turbo"},
    {"libpng", "libpng", "The PNG Module is based on libpng.\n\n"},
    {"libtiff", "libtiff"},
    {"openexr", "OpenEXR"},
    {"LibRaw", "LibRaw"},
    {"dcraw", "dcraw", "LibRaw is based on dcraw. Many thanks to its author, Dave Coffin."},
    {"brotli", "Brotli"},
    {"highway", "highway"},
    {"jpegxl", "Jpeg XL"},
    {"libexif", "libexif"},
    {"qt", "Qt5 library",
     "This program uses Qt " QT_VERSION_STR " under the GNU Lesser General Public License, version 3. It is linked "
     "dynamically, so the libraries can be replaced. The source code is Debian's package qtbase-opensource-src.\n\n"},
    {"lcms", "LittleCMS"},
    {"exposure", "Exposure and vignetting correction",
     "The exposure and vignetting correction is based in part on published research on radiometric alignment and "
     "vignetting calibration."},
    {"webp", "WebP"},
};

const char* const pageTemplate = R"(<html><head><meta name="qrichtext" content="1"/><style type="text/css">
.header { font-family: 'Arial Black'; font-size: 14pt; }
.section { font-family: 'Arial Black'; font-size: 14pt; text-decoration: underline; color: #000000; background-color: #cccccc; }
.text { font-family: '.SF NS Text', 'Helvetica Neue', 'Lucida Grande'; color: #222222; background-color: #eeeeee;
        font-size: 10.5pt; font-weight: 400; font-style: normal; }
</style></head><body class="text">
<p align="center" class="header">Third-party licenses<br>and Acknowledgements</p>
<table width="100%">%1</table></body></html>)";

// The key "qt" gives the link "qt" and the anchor "qt_a". The title goes in as HTML, without
// escaping.
QString titleRow(const Work& work)
{
    return QString(R"(<tr><td bgcolor="#cccccc"><a href="%1" name="%1_a" class="section">%2</a></td></tr>)")
        .arg(work.key, work.title);
}

QString textRow(const Work& work)
{
    QString text = work.notice;
    // The notice comes first; without a resource to open, it is the whole text.
    if (QFile license(QString(":/licenses/") + work.key); license.open(QIODevice::ReadOnly))
        text += QString::fromUtf8(license.readAll());
    // Escaping has to precede the line breaks, or the inserted tags would themselves be escaped
    // and shown as text.
    return R"(<tr><td bgcolor="#eeeeee"><p style="margin:4px;">)" + text.toHtmlEscaped().replace('\n', "<br>") +
           "</p></td></tr>";
}

} // namespace

LicensesDialog::LicensesDialog(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui_LicensesDialog>())
{
    // Creates the browser that showPage() fills, and connects the click slot by its name, so the
    // slot and the widget must be renamed together.
    ui_->setupUi(this);
    showPage();
    dpiScale(this);
}

// Defined here because the unique_ptr needs the complete Ui_LicensesDialog to delete it.
LicensesDialog::~LicensesDialog() = default;

void LicensesDialog::on_licenseBrowser_anchorClicked(const QUrl& url)
{
    const QString key = url.toString();
    if (std::ranges::none_of(works, [&](const Work& work) { return key == work.key; }))
        return;
    // A click on the open title closes it; a click on another replaces it, as there is only one
    // key.
    openKey_ = key == openKey_ ? QString() : key;
    showPage();
    // Must follow the rebuild, since the anchor is looked up in the new page. Closed works have it
    // too, as it sits in the title row.
    ui_->licenseBrowser->scrollToAnchor(key + "_a");
}

void LicensesDialog::showPage()
{
    QString rows;
    for (const Work& work : works)
        rows += openKey_ == work.key ? titleRow(work) + textRow(work) : titleRow(work);
    // The rows go in through a single arg(), which does not scan inserted text, so a "%1" within a
    // licence stays as it is.
    ui_->licenseBrowser->setHtml(QString(pageTemplate).arg(rows));
}
