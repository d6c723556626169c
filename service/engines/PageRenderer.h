#pragma once

#include "service/engines/PageBudget.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

class QPainter;
struct TPage;

// Paints the page on a painter whose device coordinates are dots of dotsPerInch with (0,0) at
// the page's top left corner. Text and shapes are laid out in 96-dpi reference pixels and
// scaled; QR codes and barcodes are drawn module by module on the device's dot grid.
void PaintPage(const TPage& page, QPainter& painter, double dotsPerInch);

// Paints a symbol bitmap with its top left corner at the given dot, every module covering the
// same whole number of dots: the smallest run of the bitmap (its module) becomes
// max(1, round(module * dpi / 96)) dots, and every run a whole multiple of that.
void PaintSymbolOnGrid(QPainter& painter, const QImage& bitmap, QPoint topLeftDot, double dotsPerInch);
// The dots PaintSymbolOnGrid covers with the bitmap at dotsPerInch.
QSize SymbolGridSize(const QImage& bitmap, double dotsPerInch);

// The page as a white image at dotsPerInch. A page of more than maxPageDots dots throws
// PageRefusal before the image exists.
QImage RenderPageImage(const TPage& page, int dotsPerInch, qint64 maxPageDots = kDefaultMaxPageDots);

// Writes the page as a one-page PDF of its exact size; throws std::runtime_error, and
// PageRefusal for a page of more than maxPageDots dots at kVectorPageBudgetDpi.
void WritePagePdf(const TPage& page, const QString& path, int dotsPerInch, const QString& title,
                  qint64 maxPageDots = kDefaultMaxPageDots);
// The page image as 8-bit grey when every pixel is grey (red, green and blue equal), so that
// grey v reads back as RGB (v, v, v); nothing for a page with colour.
std::optional<QImage> GreyPageImage(const QImage& page);

// Writes the page as a PNG at dotsPerInch: 8-bit grey when the page has no colour, RGB as
// rendered otherwise; throws std::runtime_error, and PageRefusal as RenderPageImage.
void WritePagePng(const TPage& page, const QString& path, int dotsPerInch, qint64 maxPageDots = kDefaultMaxPageDots);
// The same PNG as WritePagePng, in memory; throws std::runtime_error and PageRefusal.
QByteArray PagePngBytes(const TPage& page, int dotsPerInch, qint64 maxPageDots = kDefaultMaxPageDots);
