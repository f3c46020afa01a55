/*
 * Looks the locale up on the first call only and returns copies of that result afterwards.
 */
#include "formats/exif/number_locale.h"

#include <stdexcept>

namespace vlx {

std::locale nativeNumberLocale()
{
    static const std::locale native = [] {
        try {
            return std::locale("");
        } catch (const std::runtime_error&) {
            return std::locale::classic();
        }
    }();
    return native;
}

} // namespace vlx
