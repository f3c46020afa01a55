/*
 * Keeps a list of lenses in memory in step with a text file. The constructor parses the file line
 * by line; store() and remove() change a copy of the list and hand it to commit(), which writes
 * the whole file and adopts the copy only after that succeeded. Reading and writing go through the
 * same visitor, so the column order is laid down once.
 */
#include "ui/lenses/lens_database.h"

#include "core/io/atomic_file.h"
#include "core/text/leading_number.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>
#include <optional>

namespace {

// The name and the 13 numbers that forEachNumber() visits; a new number needs a change in both
// places.
constexpr int columnCount = 14;
constexpr int decimals = 12;

/// Visits the numbers of an entry in the order of their columns.
template <class Entry, class Visit>
void forEachNumber(Entry& entry, Visit visit)
{
    auto& [a, b, c, d, shiftX, shiftY] = entry.distortion;
    auto& [v1, v2, v3] = entry.vignetting;
    // The comma fold runs strictly from left to right, on which parseLine() depends as it takes
    // one column per visit.
    [&](auto&... numbers) { (visit(numbers), ...); }(entry.lensType, entry.focalLength, entry.reserved[0], a, b, c, d,
                                                     entry.reserved[1], v1, v2, v3, shiftX, shiftY);
}

std::optional<lensDBEntry> parseLine(const QString& line)
{
    QStringList columns = line.split('\t');
    // The exact count guarantees a column for every takeFirst() below.
    if (columns.size() != columnCount)
        return std::nullopt;
    lensDBEntry entry{.name = columns.takeFirst().remove('"')};
    forEachNumber(entry, [&]<class Number>(Number& number) {
        // A column without a readable number becomes 0 and does not cost the entry.
        number = vlx::leadingNumber<Number>(columns.takeFirst().toStdString()).value_or(0);
    });
    return entry.name.isEmpty() ? std::nullopt : std::optional(entry);
}

QString formatLine(const lensDBEntry& entry)
{
    QString line = '"' + entry.name + '"';
    forEachNumber(entry, [&]<class Number>(Number number) {
        // Whole numbers get no decimals, others 12: a focal length of 35 is written as
        // 35.000000000000.
        line += '\t' + QString::number(number, 'f', std::is_integral_v<Number> ? 0 : decimals);
    });
    return line + '\n';
}

} // namespace

lensDBEntry checkedEntry(lensDBEntry entry, const lensDBEntry& fallback)
{
    const auto keepFinite = [](auto& numbers, const auto& others) {
        for (size_t i = 0; i < numbers.size(); ++i)
            if (!std::isfinite(static_cast<float>(numbers[i])))
                numbers[i] = others[i];
    };
    keepFinite(entry.distortion, fallback.distortion);
    keepFinite(entry.vignetting, fallback.vignetting);
    if (!std::isfinite(entry.focalLength) || entry.focalLength <= 0)
        entry.focalLength = fallback.focalLength;
    // An unknown type becomes rectilinear, whatever type the fallback has.
    if (entry.lensType < lensDBEntry::rectilinear || entry.lensType > lensDBEntry::circularFisheye)
        entry.lensType = lensDBEntry::rectilinear;
    return entry;
}

LensDatabase::LensDatabase(std::wstring path) : path_(std::move(path))
{
    const std::optional<std::vector<uint8_t>> bytes = vlx::readFile(path_, std::numeric_limits<int>::max() / 4);
    if (!bytes) {
        // Tells a file that cannot be read from one that is missing. Only the former blocks
        // writing, lest its contents be replaced by a list that lacks them.
        unreadable_ = QFileInfo::exists(QString::fromStdWString(path_));
        return;
    }
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(bytes->data()), int(bytes->size()));
    // A CR LF pair leaves an empty piece in between, which parseLine() rejects for its column
    // count.
    for (const QString& line : text.split(QRegularExpression("[\r\n]")))
        if (const std::optional<lensDBEntry> entry = parseLine(line))
            entries_.push_back(*entry);
}

int LensDatabase::indexOf(const QString& name) const
{
    const auto found = std::ranges::find(entries_, name, &lensDBEntry::name);
    return found == entries_.end() ? -1 : int(found - entries_.begin());
}

QString LensDatabase::storableName(QString name)
{
    // Tabs and line breaks would split the entry when it is read again, and quotes are what
    // parseLine() strips.
    return name.remove('"').replace(QRegularExpression("[\t\r\n]"), " ");
}

bool LensDatabase::store(lensDBEntry entry)
{
    entry.name = storableName(entry.name);
    std::vector<lensDBEntry> entries = entries_;
    if (const int index = indexOf(entry.name); index >= 0) {
        // Keeps its place in the list. Sorting ignores case but the lookup does not, so "Zoom" and
        // "zoom" are two neighbouring entries.
        entries[index] = entry;
    } else {
        entries.push_back(entry);
        std::ranges::stable_sort(entries, {}, [](const lensDBEntry& each) { return each.name.toLower(); });
    }
    return !entry.name.isEmpty() && commit(std::move(entries));
}

bool LensDatabase::remove(int index)
{
    std::vector<lensDBEntry> entries = entries_;
    // `index` is not checked and must be that of an existing entry.
    entries.erase(entries.begin() + index);
    return commit(std::move(entries));
}

bool LensDatabase::commit(std::vector<lensDBEntry> entries)
{
    QString text;
    for (const lensDBEntry& entry : entries)
        text += formatLine(entry);
    // The flag is tested first, so an unreadable file is never touched.
    if (unreadable_ || !vlx::replaceFile(path_, text.toStdString()))
        return false;
    entries_ = std::move(entries);
    return true;
}
