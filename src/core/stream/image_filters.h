#pragma once

namespace vlx {

/// The base that gives a stream image its filters. They work in place and need the image to themselves.
template <class Image>
class tImageFilters {
public:
    /// A 5 x 5 binomial blur on the main pool, for the RGBA types. Colours are averaged over the pixels that have
    /// data, coverage over all. `wrap` joins the left and right borders. Needs a width of at least 3.
    void apply5x5GaussFilter(bool wrap);
    /// The same on the calling thread, for any width, and for 8-bit grey images too.
    void apply5x5GaussFilterSM(bool wrap);
};

} // namespace vlx
