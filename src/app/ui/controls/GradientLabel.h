#pragma once

// Text for titles and counting amounts: filled with a colour or a named gradient, with an optional outline
// and shadow. It shrinks to fit its width, and centres on the height of its capitals.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QQuickItem>

namespace app {

class GradientLabel : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString text MEMBER text NOTIFY textChanged)
    Q_PROPERTY(QFont font MEMBER font NOTIFY fontChanged)
    // Fills the letters while there is no gradient; its alpha holds either way.
    Q_PROPERTY(QColor color MEMBER color NOTIFY lookChanged)
    // orangeToRed, yellowToGreen, goldToBlue, blueToGold, yellowToOrange, gold, silver, or empty.
    Q_PROPERTY(QString gradient MEMBER gradient NOTIFY lookChanged)
    Q_PROPERTY(int horizontalAlignment MEMBER horizontalAlignment NOTIFY lookChanged)
    Q_PROPERTY(qreal outline MEMBER outline NOTIFY lookChanged)
    Q_PROPERTY(QColor outlineColor MEMBER outlineColor NOTIFY lookChanged)
    Q_PROPERTY(bool shadow MEMBER shadow NOTIFY lookChanged)
    Q_PROPERTY(bool fit MEMBER fit NOTIFY lookChanged)

public:
    explicit GradientLabel(QQuickItem* parent = nullptr);

signals:
    void textChanged();
    void fontChanged();
    void lookChanged();

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    void Measure();
    QBrush Fill(qreal top, qreal bottom) const;
    std::vector<QPainterPath> PlaceLines() const;

    QString text;
    QFont font;
    QColor color = Qt::white;
    QString gradient;
    int horizontalAlignment = Qt::AlignHCenter;
    qreal outline = 0;
    QColor outlineColor{0x1a, 0x0c, 0x24};
    bool shadow = false;
    bool fit = true;

    QImage image;
    QRectF imageRect;
};

} // namespace app
