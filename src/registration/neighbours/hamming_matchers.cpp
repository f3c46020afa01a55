/*
 * Finds near neighbours of binary descriptors by Hamming distance, either through hash tables over
 * windows of descriptor bits or by comparing every pair. Both searches collect the closest
 * features of a query in Candidates, whose bound turns away distant ones early, and hand them to
 * the query's neighbour slots at the end.
 */
#include "registration/neighbours/hamming_matchers.h"

#include "core/threads/thread_pool.h"
#include "registration/neighbours/descriptor_distance.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace vlx::VxMatching {

using VxDetection::BinaryDescriptor;
using VxDetection::Feature;

namespace {

constexpr int descriptorBits = 8 * sizeof(BinaryDescriptor);

/// The nearest features that one query has met so far.
class Candidates {
public:
    // At least one place must exist, because add and bound rely on the maximum of a list that is
    // not empty.
    explicit Candidates(int count) : entries_(std::max(count, 1)) {}

    /// The largest distance held; above any real one while a place is free.
    int bound() const { return bound_; }

    /// Replaces the farthest candidate, unless `feature` is among them already.
    void add(Feature* feature, int distance)
    {
        // The same feature can turn up in several hash tables and must not fill two places. The
        // replacement below is unconditional, so callers compare the distance with bound() first.
        if (std::ranges::find(entries_, feature, &Entry::feature) != entries_.end())
            return;
        *std::ranges::max_element(entries_.rbegin(), entries_.rend(), {}, &Entry::distance) = {feature, distance};
        bound_ = std::ranges::max(entries_, {}, &Entry::distance).distance;
    }

    void offerTo(Feature& query, int maxDistance) const
    {
        // Places never filled hold a null feature and are skipped.
        for (const Entry& entry : entries_)
            if (entry.feature && entry.distance < maxDistance && entry.feature->imageIndex != query.imageIndex)
                insertFeature(*entry.feature, entry.distance, query.nn);
    }

private:
    struct Entry {
        Feature* feature = nullptr;
        int distance = descriptorBits + 1;
    };
    std::vector<Entry> entries_;
    int bound_ = descriptorBits + 1;
};

/// Sorts features into buckets by a window of their descriptor bits.
class LshTable {
public:
    static constexpr int keySize = 20;

    LshTable(std::span<Feature* const> features, int firstBit) : firstBit_(firstBit), keyBitset_(keyCount / 64)
    {
        for (uint32_t i = 0; i < features.size(); ++i)
            entries_.push_back({key(*features[i]->binaryDescriptor), i});
        std::ranges::stable_sort(entries_, {}, &Entry::key);

        // The counts go one word further on, so that their running sum yields start positions.
        // Keys 3, 70 and 70 give the starts 0, 1, 3, and the bucket 70 in word 1 scans the entries
        // 1 and 2.
        wordStarts_.resize(keyBitset_.size() + 1);
        for (const Entry& entry : entries_) {
            keyBitset_[entry.key / 64] |= uint64_t(1) << entry.key % 64;
            ++wordStarts_[entry.key / 64 + 1];
        }
        std::partial_sum(wordStarts_.begin(), wordStarts_.end(), wordStarts_.begin());
    }

    uint32_t key(const BinaryDescriptor& descriptor) const
    {
        // Four bytes are enough: after a shift of at most 7 bits, 25 of the 32 remain for a key of
        // 20. The window must start early enough for all four bytes to lie within the descriptor.
        uint32_t bits;
        std::memcpy(&bits, &descriptor[firstBit_ / 8], sizeof bits);
        return bits >> firstBit_ % 8 & (keyCount - 1);
    }

    /// Calls `visit` with the index of every feature in a bucket.
    template <typename Visit>
    void forEachInBucket(uint32_t bucket, Visit visit) const
    {
        const uint32_t word = bucket / 64;
        if ((keyBitset_[word] >> bucket % 64 & 1) == 0)
            return;
        // The range covers all 64 buckets of the word, so the key still has to be compared.
        for (uint32_t i = wordStarts_[word]; i < wordStarts_[word + 1]; ++i)
            if (entries_[i].key == bucket)
                visit(entries_[i].feature);
    }

private:
    static constexpr uint32_t keyCount = 1u << keySize;
    struct Entry {
        uint32_t key;
        uint32_t feature;
    };

    int firstBit_;
    std::vector<Entry> entries_;       ///< By key.
    std::vector<uint64_t> keyBitset_;  ///< Which buckets hold anything; answers most probes.
    std::vector<uint32_t> wordStarts_; ///< The first entry of each word of the bit set.
};

/// Every way to flip at most two bits of a key.
std::vector<uint32_t> probeMasks()
{
    // For 20 bits this gives 1 + 20 + 190 = 211 masks. They are distinct, so one table shows a
    // query each feature at most once.
    std::vector<uint32_t> masks{0};
    for (int high = LshTable::keySize - 1; high >= 0; --high) {
        masks.push_back(1u << high);
        for (int low = high - 1; low >= 0; --low)
            masks.push_back(1u << high | 1u << low);
    }
    return masks;
}

} // namespace

void MPLSHMatcher::findkNN(std::span<Feature* const> data, std::span<Feature* const> queries, int k, int maxDistance)
{
    constexpr int tableCount = 12;
    // With 256 descriptor bits the step would be 236 / 12 = 19, and the windows would start at the
    // bits 0, 19 and so on up to 209.
    constexpr int windowStep = (descriptorBits - LshTable::keySize) / tableCount;
    std::vector<LshTable> tables;
    tables.reserve(tableCount);
    for (int table = 0; table < tableCount; ++table)
        tables.emplace_back(data, table * windowStep);
    const std::vector<uint32_t> masks = probeMasks();
    std::vector<BinaryDescriptor> descriptors;
    for (const Feature* feature : data)
        descriptors.push_back(*feature->binaryDescriptor);

    // The tables, masks and copied descriptors are only read here, and each query has its own
    // candidates.
    parallelFor(0, int(queries.size()), [&](int q) {
        Feature& query = *queries[q];
        Candidates candidates(k == 1 ? 2 : k + 2);
        const auto compare = [&](uint32_t i) {
            const int distance = hammingDistance(*query.binaryDescriptor, descriptors[i]);
            // A feature as far away as the bound still replaces the farthest candidate. One at
            // exactly maxDistance can take a place too, but offerTo then leaves it out.
            if (distance <= std::min(maxDistance, candidates.bound()) && data[i]->imageIndex != query.imageIndex)
                candidates.add(data[i], distance);
        };
        // A feature is found only if it differs from the query by at most two bits in at least one
        // window; the full distance is computed afterwards.
        for (const LshTable& table : tables) {
            const uint32_t key = table.key(*query.binaryDescriptor);
            for (const uint32_t mask : masks)
                table.forEachInBucket(key ^ mask, compare);
        }
        candidates.offerTo(query, maxDistance);
    });
}

void BFMatcher::findkNN(std::span<Feature* const> data, std::span<Feature* const> queries, int k, int maxDistance)
{
    for (Feature* query : queries) {
        Candidates candidates(k);
        for (Feature* feature : data) {
            const int distance = hammingDistance(*query->binaryDescriptor, *feature->binaryDescriptor);
            // The strict comparison with the bound lets the earlier feature win a tie: for k = 1
            // and the distances 30, 20, 20, the second feature stays.
            if (distance <= maxDistance && distance < candidates.bound())
                candidates.add(feature, distance);
        }
        candidates.offerTo(*query, maxDistance);
    }
}

} // namespace vlx::VxMatching
