#pragma once

#include <locale.h>

namespace vlx {

/// While it lives, the C library formats with a decimal point and converts wide text to UTF-8, on this thread only.
class Utf8Locale {
public:
    Utf8Locale() : previous_(uselocale(shared())) {}
    Utf8Locale(const Utf8Locale&) = delete;
    ~Utf8Locale() { uselocale(previous_); }

private:
    static locale_t shared()
    {
        static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        return locale;
    }

    locale_t previous_;
};

} // namespace vlx
