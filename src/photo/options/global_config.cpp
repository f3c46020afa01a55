#include "photo/options/global_config.h"

namespace vlx {

_CONFIG globalConfig;

} // namespace vlx
