# Linear barcodes: encoder element strings, the component, the renderer's bitmaps, and
# encode-then-decode with an independent reader.
qv_add_qtest(tst_barcode_symbol SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_barcode_symbol.cpp LIBS qvsymbols)
qv_add_qtest(tst_barcode_renderer SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_barcode_renderer.cpp LIBS qvsymbols)
qv_add_qtest(tst_barcode_decode SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_barcode_decode.cpp LIBS qvsymbols ZXing::ZXing)
qv_add_benchmark(bench_barcode SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_barcode.cpp LIBS qvsymbols)
