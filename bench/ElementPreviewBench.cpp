// Element preview rows: collecting, bounding, centring and drawing n lines
// (mixed order keys and pens) beside a plain stable sort and bounds walk of
// the same lines in a vector.
#include "BenchSize.h"

#include "elements/PrimitiveLine.h"
#include "geometry/Cube.h"
#include "interface/ElementPreview.h"
#include "interface/RenderContext.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The x values repeat every 997 lines and the y values every 389, so large counts hold many
// overlapping lines. The third argument cycles 0 to 6 and the last one 0 to 2.
std::vector<std::shared_ptr<orvanta::PrimitiveLine>> makeLines(std::int64_t count)
{
    std::vector<std::shared_ptr<orvanta::PrimitiveLine>> lines;
    for (std::int64_t i = 0; i < count; ++i) {
        const double x = static_cast<double>(i % 997);
        const double y = static_cast<double>(i % 389);
        lines.push_back(std::make_shared<orvanta::PrimitiveLine>(
            orvanta::CadPoint(x, y, 0), orvanta::CadPoint(x + 1, y + 2, 0), static_cast<std::int16_t>(i % 7), 0,
            static_cast<std::int32_t>(i % 3)));
    }
    return lines;
}

// Each iteration builds a new preview from every line, fits a fresh context to the preview's
// bounds times 1.2, and draws it, so collecting, bounding and drawing are all timed together.
void drawPreview(benchmark::State& state)
{
    const auto lines = makeLines(state.range(0));
    for (auto _ : state) {
        orvanta::ElementPreview preview;
        for (const auto& line : lines)
            preview.addPrimitive(line, false);
        orvanta::RenderContext context;
        context.fitBounds(preview.getBounds() * 1.2);
        preview.draw(context, orvanta::CadPoint());
        benchmark::DoNotOptimize(context.getScale());
    }
    state.SetComplexityN(state.range(0));
}

// The same lines, copied and stable-sorted by order key and then by line type, with their bounds
// grown from the first line's. This needs at least one line, and every registered size is
// positive.
void drawPreviewPeer(benchmark::State& state)
{
    const auto lines = makeLines(state.range(0));
    for (auto _ : state) {
        std::vector<std::shared_ptr<orvanta::PrimitiveLine>> sorted(lines.begin(), lines.end());
        std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
            return a->getOrderKey() != b->getOrderKey() ? a->getOrderKey() < b->getOrderKey()
                                                        : a->getLineType() < b->getLineType();
        });
        orvanta::Cube bounds = *sorted.front()->getBounds();
        for (const auto& line : sorted)
            bounds.extend(*line->getBounds());
        benchmark::DoNotOptimize(bounds);
    }
    state.SetComplexityN(state.range(0));
}

}  // namespace

// Registers "ElementPreview/draw" and "ElementPreview/draw/stable_sort" side by side at each size;
// a tiny run uses only 100.
ORVANTA_BENCH_ROWS(registerElementPreviewRows)
{
    orvanta::bench::registerWithPeer("ElementPreview/draw", drawPreview, "stable_sort", drawPreviewPeer,
                                     {1'000, 10'000, 50'000}, 100);
}
