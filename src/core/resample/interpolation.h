#pragma once

#include "core/image/image_transform.h"
#include "core/pixel/pixel.h"

namespace vlx {

/// The block of a stream image that a run of samples holds pinned; see Sampler::Run. Rows `top` to `end` - 1 start at
/// `data`; nothing is pinned while `data` is null.
struct PinnedRows {
    int top = 0;
    int end = 0;
    const uint8_t* data = nullptr;
};

/// A position in an image, in its pixels. Left uninitialised, as arrays of them are scratch space.
struct SamplePoint {
    double x;
    double y;
};

/// Samples one image at fractional positions, with pixel centres at whole numbers. A position without a result gives
/// P::invalid(). Make one per image or row: a sample is then a single indirect call, safe from any number of threads.
/// The kernel is chosen at construction; where CPUID::AVX2Support is set, some sum in wider registers, with the same
/// results to the bit.
///
/// Image is tbaseImageData or VxRenderer::StreamImage; P is the image's own format, one of the four photo formats.
template <class P, class Image>
class Sampler {
public:
    using Kernel = P (*)(const Image& image, double x, double y);
    using RunKernel = P (*)(const Image& image, PinnedRows& pinned, double x, double y);
    using ManyKernel = void (*)(const Image& image, PinnedRows& pinned, const SamplePoint* points, int count,
                                P* samples);

    /// `wrapX` joins the left and right borders, for images that cover 360 degrees. An unknown mode is bilinear.
    Sampler(const Image& image, tInterpolationMode mode, bool wrapX = false)
        : image_(&image), kernel_(kernelFor(mode, wrapX)), runKernel_(runKernelFor(mode, wrapX)),
          manyKernel_(manyKernelFor(mode, wrapX))
    {
    }

    P operator()(double x, double y) const { return kernel_(*image_, x, y); }

    /// Samples that one thread takes one after another, such as those of a row, with the same pixels as operator().
    /// Pinning a block of a stream image costs about as much as a sample, so a run keeps the block of its last
    /// sample pinned for as long as the next ones lie in it, and gives it back when it goes. Borrows the sampler.
    class Run {
    public:
        explicit Run(const Sampler& sampler) : sampler_(sampler) {}
        Run(const Run&) = delete;
        Run& operator=(const Run&) = delete;
        ~Run() { release(*sampler_.image_, pinned_); }

        P operator()(double x, double y) { return sampler_.runKernel_(*sampler_.image_, pinned_, x, y); }
        /// samples[i] for points[i], i < `count`, as one call each would give them, in one call.
        void operator()(const SamplePoint* points, int count, P* samples)
        {
            sampler_.manyKernel_(*sampler_.image_, pinned_, points, count, samples);
        }

    private:
        const Sampler& sampler_;
        PinnedRows pinned_;
    };

    static Kernel kernelFor(tInterpolationMode mode, bool wrapX);
    static RunKernel runKernelFor(tInterpolationMode mode, bool wrapX);
    static ManyKernel manyKernelFor(tInterpolationMode mode, bool wrapX);
    /// Unpins what `pinned` holds, if anything, and empties it.
    static void release(const Image& image, PinnedRows& pinned);

private:
    const Image* image_;
    Kernel kernel_;
    RunKernel runKernel_;
    ManyKernel manyKernel_;
};

} // namespace vlx
