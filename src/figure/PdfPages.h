#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QString>

#include <functional>
#include <optional>

namespace plandor::figure {

// Draws on a painter's pages, whose device has the given units to the millimetre.
using PaintPages = std::function<void(QPainter&, QPagedPaintDevice&, double devicePerMm)>;

// A PDF of A4 pages drawn by `paint`, in memory; nothing when Qt could not draw it.
std::optional<QByteArray> PaintA4Pdf(const QString& title, QPageLayout::Orientation orientation,
                                     const PaintPages& paint);

} // namespace plandor::figure
