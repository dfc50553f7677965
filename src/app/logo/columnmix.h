#pragma once

// The pixel arithmetic of the turning logo's frames: two picture columns mixed into one, then
// resampled down a screen column. Colours are mixed with each channel widened to 16 bits, so
// that one multiplication weighs several channels at once and a weight of up to 256 cannot
// carry into the next channel; every result is (a * (256 - t) + b * t) >> 8 per channel.
//
// Two forms give the same pixels: one in plain 64-bit arithmetic for any processor, and one
// with SSE2, which every x86-64 processor has. A widened colour is a 64-bit word whose channel
// order only the form that wrote it reads back.

#include <QtGlobal>

#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

struct PortableColumnMix {
    static constexpr quint64 channels = 0x00FF00FF00FF00FFull;

    static quint64 widen(quint32 colour) {
        return (quint64(colour) | (quint64(colour) << 24)) & channels;
    }

    static quint32 narrow(quint64 widened) { return quint32(widened | (widened >> 24)); }

    static quint64 mix(quint64 a, quint64 b, quint64 t) {
        return ((a * (256 - t) + b * t) >> 8) & channels;
    }

    // out[i] = a[i] and b[i] widened and mixed, t out of 256 of b, for i in [from, to].
    static void mixColumns(const quint32* a, const quint32* b, quint64* out, std::size_t from,
                           std::size_t to, quint32 t) {
        for (std::size_t i = from; i <= to; ++i)
            out[i] = mix(widen(a[i]), widen(b[i]), t);
    }

    // mixed[i] = the background mixed with mixed[i], part out of 256 of mixed[i].
    static void tintColumn(quint64* mixed, std::size_t from, std::size_t to, quint32 background,
                           quint32 part) {
        for (std::size_t i = from; i <= to; ++i)
            mixed[i] = mix(widen(background), mixed[i], part);
    }

    // Each of count pixels, stride apart, mixes the two entries at v / 65536 by the fraction
    // of v out of 256.
    static void resampleColumn(const quint64* mixed, quint32* out, std::ptrdiff_t stride, int count,
                               qint64 v, qint64 step) {
        for (int row = 0; row < count; ++row, v += step, out += stride) {
            const auto above = std::size_t(v >> 16);
            *out = narrow(mix(mixed[above], mixed[above + 1], quint64((v >> 8) & 0xFF)));
        }
    }
};

#if defined(__SSE2__)

// The same arithmetic in the eight 16-bit lanes of a register: two colours at a time, in the
// screen's own byte order.
struct Sse2ColumnMix {
    static __m128i widen(quint32 colour) {
        return _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(colour)), _mm_setzero_si128());
    }

    static __m128i weigh(__m128i a, __m128i b, __m128i weightA, __m128i weightB) {
        return _mm_srli_epi16(
            _mm_add_epi16(_mm_mullo_epi16(a, weightA), _mm_mullo_epi16(b, weightB)), 8);
    }

    static void mixColumns(const quint32* a, const quint32* b, quint64* out, std::size_t from,
                           std::size_t to, quint32 t) {
        const __m128i weightA = _mm_set1_epi16(short(256 - t));
        const __m128i weightB = _mm_set1_epi16(short(t));
        const __m128i zero = _mm_setzero_si128();
        std::size_t i = from;
        for (; i + 1 <= to; i += 2) {
            const __m128i pairA =
                _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(a + i)), zero);
            const __m128i pairB =
                _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(b + i)), zero);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                             weigh(pairA, pairB, weightA, weightB));
        }
        for (; i <= to; ++i)
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i),
                             weigh(widen(a[i]), widen(b[i]), weightA, weightB));
    }

    static void tintColumn(quint64* mixed, std::size_t from, std::size_t to, quint32 background,
                           quint32 part) {
        const __m128i weightA = _mm_set1_epi16(short(256 - part));
        const __m128i weightB = _mm_set1_epi16(short(part));
        const __m128i ground = widen(background);
        for (std::size_t i = from; i <= to; ++i) {
            auto* entry = reinterpret_cast<__m128i*>(mixed + i);
            _mm_storel_epi64(entry, weigh(ground, _mm_loadl_epi64(entry), weightA, weightB));
        }
    }

    // For each fraction t out of 256: four weights of 256 - t for one entry and four of t for
    // the next, so that a pixel loads its weights instead of building them.
    struct RowWeights {
        __m128i of[256];
        RowWeights() {
            for (int t = 0; t < 256; ++t)
                of[t] = _mm_set_epi16(short(t), short(t), short(t), short(t), short(256 - t),
                                      short(256 - t), short(256 - t), short(256 - t));
        }
    };

    static void resampleColumn(const quint64* mixed, quint32* out, std::ptrdiff_t stride, int count,
                               qint64 v, qint64 step) {
        static const RowWeights weights;
        for (int row = 0; row < count; ++row, v += step, out += stride) {
            const auto above = std::size_t(v >> 16);
            // Both entries in one register, each weighed, then the upper half added to the lower.
            __m128i both =
                _mm_mullo_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(mixed + above)),
                                weights.of[(v >> 8) & 0xFF]);
            both = _mm_srli_epi16(_mm_add_epi16(both, _mm_srli_si128(both, 8)), 8);
            *out = quint32(_mm_cvtsi128_si32(_mm_packus_epi16(both, both)));
        }
    }
};

using ColumnMix = Sse2ColumnMix;

#else

using ColumnMix = PortableColumnMix;

#endif
