#pragma once

#include "photo/options/global_config.h"
#include "ui/services/project_host.h"

#include <QWidget>

/// The inside of the image manager. A dock takes its first size from its content, so this asks for the size that the
/// user last gave it, as far as that leaves room for the panorama.
class ManagerContent : public QWidget {
public:
    using QWidget::QWidget;

    QSize sizeHint() const override
    {
        const QSize stored(vlx::globalConfig.imageManagerWidth, vlx::globalConfig.imageManagerHeight);
        return mainWidget() ? stored.boundedTo({mainWidget()->width() / 2, mainWidget()->height() / 3}) : stored;
    }
};
