/*
 * Paints a board area into images and hands the scene graph one textured node. Draw renders a
 * single layer; updatePaintNode keeps the results, blends plain with lit and lays the labels over
 * the area. A change of look, size or resolution goes through Redraw, which marks the images
 * stale, while a change of lit or labelsLit only asks for a new blend of the kept ones. The
 * blending relies on Draw giving the same rectangle for both layers, plain or lit.
 */
#include "games/bdadu/AreaFace.h"

#include "engine/Engine.h"
#include "engine/Stage.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QtQml>

#include <cmath>

namespace games::bdadu {
namespace {

constexpr qreal DieGap = 2;
// What a narrow area keeps clear at its sides before its dice stand two over one.
constexpr qreal DieMargin = 6;

engine::Stage& Stage() {
    return engine::Engine::Current().GetStage();
}

// A line of text as a label lays it out: as tall as the font, as wide as its widest line.
struct Block {
    QStringList lines;
    QSizeF size;
};

Block Measure(const QFont& font, const QString& text) {
    // Splitting an empty text would still give one empty line and reserve its height, so it yields
    // no lines and no size.
    if (text.isEmpty())
        return {};
    const QFontMetricsF metrics(font);
    Block block{text.split('\n'), {}};
    qreal widest = 0;
    for (const QString& line : block.lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    block.size = {std::ceil(widest), std::ceil(metrics.height() * qreal(block.lines.size()))};
    return block;
}

void Write(QPainter& painter, const Block& block, const QFont& font, const QColor& color, QPointF at) {
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    painter.setPen(color);
    for (const QString& line : block.lines) {
        painter.drawText(at + QPointF(0, metrics.ascent()), line);
        at.ry() += metrics.height();
    }
}

QSGImageNode* ImageNode(QQuickWindow& window, const AreaFace::Face& face) {
    QSGImageNode* node = window.createImageNode();
    node->setTexture(window.createTextureFromImage(face.image));
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    // The source is in image pixels and the target in item units, which brings a picture drawn at
    // resolution 2 back to the item's size.
    node->setSourceRect(face.image.rect());
    node->setRect(face.rect);
    return node;
}

} // namespace

AreaFace::AreaFace(QQuickItem* parent) : QQuickItem(parent) {
    // Without this flag Qt does not call updatePaintNode.
    setFlag(ItemHasContents);
    connect(this, &AreaFace::faceChanged, this, &AreaFace::Redraw);
    connect(this, &AreaFace::litChanged, this, &QQuickItem::update);
    connect(&Stage(), &engine::Stage::resolutionChanged, this, &AreaFace::Redraw);
}

void AreaFace::Register() {
    static const int type = qmlRegisterType<AreaFace>("games.bdadu.board", 1, 0, "AreaFace");
    Q_UNUSED(type)
}

void AreaFace::SetCaption(const QString& value) {
    if (std::exchange(caption, value) != value)
        emit faceChanged();
}

void AreaFace::SetOdds(const QString& value) {
    if (std::exchange(odds, value) != value)
        emit faceChanged();
}

void AreaFace::SetDice(const QList<int>& value) {
    if (std::exchange(dice, value) != value)
        emit faceChanged();
}

void AreaFace::SetLit(qreal value) {
    value = std::clamp(value, 0.0, 1.0);
    // qFuzzyCompare does not work against 0, which is in range here, so both sides are shifted by
    // 1.
    if (!qFuzzyCompare(1 + std::exchange(lit, value), 1 + value))
        emit litChanged();
}

void AreaFace::SetLabelsLit(qreal value) {
    value = std::clamp(value, 0.0, 1.0);
    if (!qFuzzyCompare(1 + std::exchange(labelsLit, value), 1 + value))
        emit litChanged();
}

void AreaFace::Redraw() {
    stale = true;
    update();
}

void AreaFace::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        Redraw();
}

// As a column of a caption, the dice in rows and the odds would stand, centred in the area; a column taller
// than its area reaches past its edges.
AreaFace::Face AreaFace::Draw(Layer layer, bool litFace) const {
    const Block top = Measure(captionFont, caption);
    const Block bottom = Measure(oddsFont, odds);
    // At width 60 and dieSize 21, 54 / 23 gives two columns, so three dice take two rows; at width
    // 75 they fit in one. The lower limit of 1 keeps a very narrow area from dividing by zero
    // below.
    const int columns = std::max(1, int(std::floor((width() - DieMargin) / (dieSize + DieGap))));
    const int count = int(dice.size());
    const int across = std::min(count, columns);
    const int rows = count == 0 ? 0 : (count + columns - 1) / columns;
    const QSizeF grid(across * dieSize + std::max(0, across - 1) * DieGap,
                      rows * dieSize + std::max(0, rows - 1) * DieGap);
    // Starting at minus one spacing leaves gaps only between the parts: heights of 12 and 21 with
    // spacing 1 make 34. With no parts it stays negative, hence the limit of 0 below.
    qreal column = -spacing;
    for (const qreal part : {top.size.height(), grid.height(), bottom.size.height()})
        if (part > 0)
            column += part + spacing;
    qreal y = std::round((height() - std::max(0.0, column)) / 2);
    const auto centred = [&](qreal across) { return std::round((width() - across) / 2); };

    const double resolution = Stage().Resolution();
    // Depends only on the measures, not on the layer or the look, because the finished images are
    // laid over each other at 0, 0. A column of 50 in a height of 40 starts at -5 and enlarges the
    // picture to hold it.
    const QRectF rect = boundingRect().united({0, y, width(), column}).toAlignedRect();
    const QSize pixels = (rect.size() * resolution).toSize();
    if (pixels.isEmpty() || size().isEmpty())
        return {};
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(resolution, resolution);
    painter.translate(-rect.topLeft());

    const bool area = layer == Layer::Area;
    if (area) {
        // The pen straddles its path, so half the border is taken off: a width of 1.5 moves the
        // path in by 0.75 and keeps the outer edge within the item.
        const qreal inset = borderWidth / 2;
        painter.setPen(QPen(litFace ? litBorderColor : borderColor, borderWidth));
        painter.setBrush(litFace ? litColor : color);
        painter.drawRoundedRect(boundingRect().adjusted(inset, inset, -inset, -inset), radius - inset,
                                radius - inset);
    }
    if (!top.lines.isEmpty()) {
        if (!area)
            Write(painter, top, captionFont, litFace ? litCaptionColor : captionColor,
                  {centred(top.size.width()), y});
        // The area layer steps past the caption too, though it does not write it, or its dice
        // would land on the text.
        y += top.size.height() + spacing;
    }
    if (count > 0 && area) {
        const int diePixels = std::max(1, int(std::lround(dieSize * resolution)));
        const qreal left = centred(grid.width());
        for (int index = 0; index < count; ++index) {
            const engine::PictureRequest request{"dice/dice0" + QString::number(dice[index]),
                                                 {diePixels, diePixels}};
            const QRectF place(left + (index % columns) * (dieSize + DieGap),
                               y + (index / columns) * (dieSize + DieGap), dieSize, dieSize);
            painter.drawImage(place, Stage().Pictures().Get(request)->Image());
        }
    }
    if (count > 0)
        y += grid.height() + spacing;
    if (!bottom.lines.isEmpty() && !area)
        Write(painter, bottom, oddsFont, litFace ? litOddsColor : oddsColor,
              {centred(bottom.size.width()), y});
    painter.end();
    return {std::move(image), rect};
}

namespace {

// The plain layer and the lit one, each as far as the layer is lit: added up, they give the colours between.
QImage Blend(const AreaFace::Face& plain, const AreaFace::Face& bright, qreal amount) {
    // The lit image may still be null at 0, as it is drawn only once it is needed.
    if (amount <= 0)
        return plain.image;
    if (amount >= 1)
        return bright.image;
    QImage blend(plain.image.size(), QImage::Format_ARGB32_Premultiplied);
    blend.fill(Qt::transparent);
    QPainter painter(&blend);
    // With both at alpha 100 and an amount of 0.25, adding gives 75 + 25 = 100; painting one over
    // the other would dip to about 93.
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    painter.setOpacity(1 - amount);
    painter.drawImage(0, 0, plain.image);
    painter.setOpacity(amount);
    painter.drawImage(0, 0, bright.image);
    return blend;
}

} // namespace

// The lit layers are drawn the first time that they show, and kept; the labels lie over the area. The
// software renderer draws the one picture as it is.
QSGNode* AreaFace::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    // The node is built anew each time, and its texture goes with it because ImageNode made the
    // node its owner.
    delete old;
    if (std::exchange(stale, false)) {
        plainArea = Draw(Layer::Area, false);
        plainLabels = Draw(Layer::Labels, false);
        brightArea = brightLabels = {};
    }
    if (plainArea.image.isNull())
        return nullptr;
    if (lit > 0 && brightArea.image.isNull())
        brightArea = Draw(Layer::Area, true);
    if (labelsLit > 0 && brightLabels.image.isNull())
        brightLabels = Draw(Layer::Labels, true);
    Face face{Blend(plainArea, brightArea, lit), plainArea.rect};
    // QImage shares its pixels until a copy is written to, so painting the labels here detaches
    // from the kept plainArea or brightArea.
    QPainter painter(&face.image);
    painter.drawImage(0, 0, Blend(plainLabels, brightLabels, labelsLit));
    painter.end();
    return ImageNode(*window(), face);
}

} // namespace games::bdadu
