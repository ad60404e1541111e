/*
 * Paints text with a gradient, an outline and a shadow into an image, and shows that image as a
 * texture. A change of text or font runs Measure, which sets the implicit size; a change of look,
 * size, scene, visibility or resolution only asks for a polish. updatePolish then places the
 * lines, paints the image and requests an update, and updatePaintNode wraps the image in a scene
 * graph node. Several changes before a frame therefore share one painting.
 */
#include "app/ui/controls/GradientLabel.h"

#include "engine/Engine.h"
#include "engine/Stage.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

namespace app {
namespace {

struct NamedGradient {
    const char* name;
    // Written without alpha, since a QRgb that becomes a QColor is made opaque.
    QRgb top, middle, bottom;
};

constexpr NamedGradient Gradients[] = {
    {"orangeToRed", 0xffc46b, 0xff7a3d, 0xf5283c},    {"yellowToGreen", 0xfffb9e, 0xb9f24f, 0x2fd068},
    {"goldToBlue", 0xffdf70, 0xe6f2d8, 0x45a8ff},     {"blueToGold", 0x62c4ff, 0xe6f2d8, 0xffcb45},
    {"yellowToOrange", 0xfff8a8, 0xffd23f, 0xff8a1e}, {"gold", 0xfffbe0, 0xffdd7a, 0xe5a02b},
    {"silver", 0xffffff, 0xe6e4fa, 0xa9a3d6},
};

constexpr qreal LineSpacing = 1.15;
constexpr qreal ShadowDrop = 0.07; // of the font's size
constexpr QRgb ShadowColor = 0x99000000;
// Labels are often scaled or sit between pixels; the spare resolution keeps them crisp.
constexpr qreal Oversampling = 1.5;

engine::Stage& Stage() {
    return engine::Engine::Current().GetStage();
}

} // namespace

GradientLabel::GradientLabel(QQuickItem* parent) : QQuickItem(parent), font("Lato") {
    font.setPixelSize(24);
    font.setWeight(QFont::Black);
    // Without this flag the scene graph would not call updatePaintNode.
    setFlag(ItemHasContents);
    connect(this, &GradientLabel::textChanged, this, &GradientLabel::Measure);
    connect(this, &GradientLabel::fontChanged, this, &GradientLabel::Measure);
    connect(this, &GradientLabel::lookChanged, this, &QQuickItem::polish);
    connect(&Stage(), &engine::Stage::resolutionChanged, this, &QQuickItem::polish);
}

void GradientLabel::Measure() {
    const QFontMetricsF metrics(font);
    const QStringList lines = text.split('\n');
    qreal widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // Two lines at 24 pixels need 2 * 24 * 1.15 = 55.2, rounded up to 56.
    setImplicitSize(std::ceil(widest), std::ceil(lines.size() * font.pixelSize() * LineSpacing));
    polish();
}

void GradientLabel::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        polish();
}

void GradientLabel::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    // updatePolish leaves at once while the item is hidden or has no window, so entering a scene
    // or becoming visible must ask again.
    if (change == ItemSceneChange || (change == ItemVisibleHasChanged && data.boolValue))
        polish();
}

QBrush GradientLabel::Fill(qreal top, qreal bottom) const {
    for (const NamedGradient& named : Gradients) {
        if (gradient != QLatin1String(named.name))
            continue;
        QLinearGradient fill(0, top, 0, bottom);
        fill.setStops({{0.05, named.top}, {0.5, named.middle}, {0.95, named.bottom}});
        return fill;
    }
    // Reached when `gradient` names none of the table's entries. The alpha is left out because the
    // painter's opacity already applies it, and the text would otherwise be faded twice.
    return QColor(color.rgb());
}

std::vector<QPainterPath> GradientLabel::PlaceLines() const {
    const QFontMetricsF metrics(font);
    const QStringList lines = text.split('\n');
    // Only ever shrinks: with `fit`, a text 200 wide in an item 150 wide is scaled by 0.75.
    const qreal scale = fit && implicitWidth() > width() ? std::max(0.0, width()) / implicitWidth() : 1;
    const qreal step = font.pixelSize() * LineSpacing * scale;
    const qreal capitals = metrics.tightBoundingRect("H").height() * scale;
    const qreal share = horizontalAlignment & Qt::AlignHCenter ? 0.5
                        : horizontalAlignment & Qt::AlignRight ? 1
                                                               : 0;
    qreal baseline = (height() - step * (lines.size() - 1) + capitals) / 2;
    std::vector<QPainterPath> placed;
    for (const QString& line : lines) {
        QPainterPath letters;
        // Keeps letters solid where their contours overlap; the default odd-even rule would cut
        // holes there.
        letters.setFillRule(Qt::WindingFill);
        letters.addText(0, 0, font, line);
        const qreal left = (width() - metrics.horizontalAdvance(line) * scale) * share;
        placed.push_back(QTransform(scale, 0, 0, scale, left, baseline).map(letters));
        baseline += step;
    }
    return placed;
}

void GradientLabel::updatePolish() {
    if (!isVisible() || !window())
        return;
    // Requested before the early return below, so that a text that became empty also loses its old
    // node.
    update();
    image = {};
    const std::vector<QPainterPath> lines = PlaceLines();
    QRectF ink;
    for (const QPainterPath& line : lines)
        ink |= line.boundingRect();
    if (ink.isEmpty())
        return;

    // A 24-pixel font drops its shadow by 1.68, and a 16-pixel one by the least value, 1.5,
    // instead of 1.12.
    const qreal drop = shadow ? std::max(1.5, font.pixelSize() * ShadowDrop) : 0;
    // The outline reaches this far beyond the letters, and the extra 1 leaves room for smoothed
    // edges.
    const qreal margin = outline + 1;
    imageRect = ink.adjusted(-margin, -margin, margin, margin + drop).toAlignedRect();
    image = QImage((imageRect.size() * Stage().Resolution() * Oversampling).toSize(),
                   QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(color.alphaF());
    // The image's size was rounded to whole pixels, so the scale is taken from the sizes
    // themselves.
    painter.scale(image.width() / imageRect.width(), image.height() / imageRect.height());
    painter.translate(-imageRect.topLeft());
    const auto drawEdged = [&](const QPainterPath& path, const QColor& edge, const QBrush& fill) {
        // The pen is centred on the letter's edge. The fill then covers its inner half, which
        // leaves `outline` visible outside.
        if (outline > 0)
            painter.strokePath(path, QPen(edge, 2 * outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.fillPath(path, fill);
    };
    // fromRgba keeps the alpha, which QColor's plain constructor would drop.
    const QColor shade = QColor::fromRgba(ShadowColor);
    for (const QPainterPath& line : lines) {
        if (shadow)
            drawEdged(line.translated(0, drop), shade, shade);
        drawEdged(line, outlineColor, Fill(line.boundingRect().top(), line.boundingRect().bottom()));
    }
}

QSGNode* GradientLabel::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    // The node is built anew each time, and none is returned for an empty image, so the old one
    // must go in either case.
    delete old;
    if (image.isNull())
        return nullptr;
    QSGImageNode* node = window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(image));
    // The texture is then deleted along with its node, including by the delete above.
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    // The source is in the image's pixels and the target in the item's units, which brings the
    // spare resolution back to size.
    node->setSourceRect(image.rect());
    node->setRect(imageRect);
    return node;
}

} // namespace app
