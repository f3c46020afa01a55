#pragma once

#include "files/batch/batch_list.h"

#include <QString>

#include <functional>

/// What the batch window says about an entry. All but the error descriptions are rich text with escaped file names.
namespace batch {

enum class OutputKind { ldr, hdr, viewer };

struct Output {
    OutputKind kind;
    QString fileName;
    QString caption;
    const char* link;
};

/// In the order of OutputKind.
std::vector<Output> plannedOutputs(const vlx::BatchRenderEntry& entry);

QString errorCodeToDescriptiveString(vlx::tRenderError code);

/// Such as "LDR, HTML5".
QString getOutputTypes(const vlx::BatchRenderEntry& entry);

QString toTooltip(const vlx::BatchRenderEntry& entry);

/// `colour` is that of the rules; `shorten` fits a file name into the box. Finished outputs are links.
QString toInfoText(const vlx::BatchRenderEntry& entry, const QString& colour,
                   const std::function<QString(const QString&)>& shorten);

} // namespace batch
