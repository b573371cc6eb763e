// Where a model test takes its operations from: a seeded generator in the
// unit tests, the fuzzer's bytes in the fuzz targets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>

class OpSource {
public:
    virtual ~OpSource() = default;
    virtual bool more() const = 0;
    // A number in [0, bound); bound > 0.
    virtual uint32_t next(uint32_t bound) = 0;
};

class SeededOps final : public OpSource {
public:
    SeededOps(uint32_t seed, size_t steps) : rng_(seed), left_(steps) {}
    bool more() const override { return left_ > 0; }
    uint32_t next(uint32_t bound) override
    {
        if (left_ > 0) {
            --left_;
        }
        return std::uniform_int_distribution<uint32_t>(0, bound - 1)(rng_);
    }

private:
    std::mt19937 rng_;
    size_t left_;
};

class ByteOps final : public OpSource {
public:
    ByteOps(const uint8_t *data, size_t size) : data_(data), size_(size) {}
    bool more() const override { return pos_ < size_; }
    uint32_t next(uint32_t bound) override
    {
        uint32_t value = 0;
        for (uint32_t span = bound - 1; span != 0 && pos_ < size_; span >>= 8) {
            value = (value << 8) | data_[pos_++];
        }
        return value % bound;
    }

private:
    const uint8_t *data_;
    size_t size_;
    size_t pos_ = 0;
};
