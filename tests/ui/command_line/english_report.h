#pragma once

#include "ui/widgets/language/translator.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace vlx::test {

/// The report in English, whose lines scripts read; the other tests see the German of the sources.
class JobReport : public testing::Test {
protected:
    JobReport()
    {
        tTranslator::init(qApp);
        tTranslator::install("en-US");
    }
    ~JobReport() override { tTranslator::install("de-DE"); }
};

} // namespace vlx::test
