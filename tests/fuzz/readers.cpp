/*
 * Looks up a reader by name and drives it, writing each input to the scratch file whose name the
 * reader expects.
 */
#include "fuzz/readers.h"

#include <QFile>

#include <stdexcept>

namespace vlx::fuzz {
namespace {

Reader readerNamed(std::string_view name)
{
    std::string choices = "The readers are:";
    for (const Reader& reader : Bench::allReaders()) {
        if (reader.name == name)
            return reader;
        (choices += ' ') += reader.name;
    }
    throw std::invalid_argument(choices);
}

} // namespace

// The samples must be initialised last, because making them needs both the folder and the reader.
Bench::Bench(std::string_view readerName) : reader_(readerNamed(readerName)), samples(reader_.samples(folder_)) {}

std::vector<Reader> Bench::allReaders()
{
    std::vector<Reader> all;
    for (const std::vector<Reader>& group : {imageReaders(), projectReaders(), settingsReaders()})
        all.insert(all.end(), group.begin(), group.end());
    return all;
}

void Bench::feed(std::span<const uint8_t> input) const
{
    // Opening for writing empties the file, so no tail of a longer input remains; closing flushes
    // it before the read.
    QFile file(folder_.qfile(reader_.fileName));
    file.open(QFile::WriteOnly);
    file.write(reinterpret_cast<const char*>(input.data()), std::ssize(input));
    file.close();
    reader_.read(file.fileName().toStdWString());
}

} // namespace vlx::fuzz
