#pragma once

// zint as the speed reference of the symbol benchmarks: the same symbol encoded and drawn
// into zint's own 24-bit bitmap. Used by the benchmarks only, never by the product.

#include <benchmark/benchmark.h>
#include <zint.h>

#include <memory>
#include <string>

struct ZintDeleter
{
    void operator()(zint_symbol* symbol) const { ZBarcode_Delete(symbol); }
};

// One symbol encoded and buffered per iteration, as our renderers do; scale 1 is 2 pixels a
// module in zint's raster output, and the height counts modules.
inline void RunZint(benchmark::State& state, int symbology, const std::string& data, float scale, float heightModules,
                    int option1 = -1)
{
    for (auto _ : state) {
        std::unique_ptr<zint_symbol, ZintDeleter> symbol(ZBarcode_Create());
        symbol->symbology = symbology;
        symbol->input_mode = DATA_MODE;
        symbol->scale = scale;
        symbol->height = heightModules;
        symbol->show_hrt = 0;
        symbol->option_1 = option1;
        const int error = ZBarcode_Encode_and_Buffer(symbol.get(), reinterpret_cast<const unsigned char*>(data.data()),
                                                     int(data.size()), 0);
        if (error >= ZINT_ERROR) {
            state.SkipWithError(symbol->errtxt);
            break;
        }
        benchmark::DoNotOptimize(symbol->bitmap);
        state.counters["px"] = double(symbol->bitmap_width) * symbol->bitmap_height;
    }
}
