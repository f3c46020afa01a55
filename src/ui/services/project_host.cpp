#include "ui/services/project_host.h"

namespace {

ProjectHost* current = nullptr;

} // namespace

ProjectHost* projectHost()
{
    return current;
}

void setProjectHost(ProjectHost* host)
{
    current = host;
}
