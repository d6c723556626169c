# QR Code symbol and renderer tests; ZXing is the independent reference (writer and reader).
qv_add_qtest(tst_qrsymbol SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_qrsymbol.cpp LIBS qvsymbols ZXing::ZXing)
qv_add_qtest(tst_qrrenderer SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_qrrenderer.cpp LIBS qvsymbols ZXing::ZXing)
# ZXing 1.4 hands out std::string texts only with this switch.
target_compile_definitions(tst_qrsymbol PRIVATE ZX_USE_UTF8)
target_compile_definitions(tst_qrrenderer PRIVATE ZX_USE_UTF8)

qv_add_benchmark(bench_qr SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_qr.cpp LIBS qvsymbols)
