#pragma once

// The face of one area of the dice board, drawn from prepared pictures: the plain area and the lit one, which
// shows through it as far as the area glows, and over them its labels, plain or lit, which blend on their
// own. Fifty areas thus cost one item each and pictures drawn once, and not the nine items each that a
// caption, its dice and its odds would take.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QQuickItem>

namespace games::bdadu {

class AreaFace : public QQuickItem {
    Q_OBJECT
    // The kind's name over its dice, and what it pays under them; either may be empty.
    Q_PROPERTY(QString caption MEMBER caption WRITE SetCaption NOTIFY faceChanged)
    Q_PROPERTY(QString odds MEMBER odds WRITE SetOdds NOTIFY faceChanged)
    // The faces of the dice shown, 1 to 6 each.
    Q_PROPERTY(QList<int> dice MEMBER dice WRITE SetDice NOTIFY faceChanged)
    // From 0, plain, to 1, lit: the area, and its labels.
    Q_PROPERTY(qreal lit MEMBER lit WRITE SetLit NOTIFY litChanged)
    Q_PROPERTY(qreal labelsLit MEMBER labelsLit WRITE SetLabelsLit NOTIFY litChanged)

    // The look of both faces, plain and lit.
    Q_PROPERTY(QColor color MEMBER color NOTIFY faceChanged)
    Q_PROPERTY(QColor litColor MEMBER litColor NOTIFY faceChanged)
    Q_PROPERTY(QColor borderColor MEMBER borderColor NOTIFY faceChanged)
    Q_PROPERTY(QColor litBorderColor MEMBER litBorderColor NOTIFY faceChanged)
    Q_PROPERTY(qreal borderWidth MEMBER borderWidth NOTIFY faceChanged)
    Q_PROPERTY(qreal radius MEMBER radius NOTIFY faceChanged)
    Q_PROPERTY(QFont captionFont MEMBER captionFont NOTIFY faceChanged)
    Q_PROPERTY(QColor captionColor MEMBER captionColor NOTIFY faceChanged)
    Q_PROPERTY(QColor litCaptionColor MEMBER litCaptionColor NOTIFY faceChanged)
    Q_PROPERTY(QFont oddsFont MEMBER oddsFont NOTIFY faceChanged)
    Q_PROPERTY(QColor oddsColor MEMBER oddsColor NOTIFY faceChanged)
    Q_PROPERTY(QColor litOddsColor MEMBER litOddsColor NOTIFY faceChanged)
    Q_PROPERTY(qreal dieSize MEMBER dieSize NOTIFY faceChanged)
    // Between the caption, the dice and the odds.
    Q_PROPERTY(qreal spacing MEMBER spacing NOTIFY faceChanged)

public:
    explicit AreaFace(QQuickItem* parent = nullptr);

    // Makes the type known to the templates, once.
    static void Register();

    // One layer as it is drawn, at the stage's resolution, and where it lies: the area or its labels, plain
    // or lit.
    struct Face {
        QImage image;
        QRectF rect;
    };
    enum class Layer { Area, Labels };
    Face Draw(Layer layer, bool litFace) const;

    void SetCaption(const QString& value);
    void SetOdds(const QString& value);
    void SetDice(const QList<int>& value);
    void SetLit(qreal value);
    void SetLabelsLit(qreal value);

signals:
    void faceChanged();
    void litChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    void Redraw();

    QString caption;
    QString odds;
    QList<int> dice;
    qreal lit = 0;
    qreal labelsLit = 0;

    QColor color{0, 86, 89, 100};
    QColor litColor{0, 247, 255, 100};
    QColor borderColor{245, 196, 82, 140};
    QColor litBorderColor{245, 196, 82, 255};
    qreal borderWidth = 1.5;
    qreal radius = 7;
    QFont captionFont;
    QColor captionColor{255, 255, 255, 100};
    QColor litCaptionColor{0, 0, 0, 200};
    QFont oddsFont;
    QColor oddsColor{255, 255, 255, 100};
    QColor litOddsColor{0, 0, 0, 200};
    qreal dieSize = 21;
    qreal spacing = 1;

    // Drawn again when the look, the size or the resolution changes; the lit ones only once they show.
    Face plainArea, brightArea, plainLabels, brightLabels;
    bool stale = true;
};

} // namespace games::bdadu
