#pragma once

#include "platform/DisplayObject.h"
#include "platform/Markup.h"

#include <QColor>
#include <QHash>
#include <QTextLayout>

/// Word-wrapped italic text in the embedded faces, with style classes.
///
/// A line is 1.136 times its largest size high, whatever the font file says, so that pictures can
/// stand at fixed places beside a text. The leading comes between the lines.
class TextField : public DisplayObject
{
public:
    /// In a style class, what is left unset comes from the surrounding text.
    struct Style
    {
        QString face{};
        int size = 0;
        QColor color{};
    };

    struct Format
    {
        Style base;
        int width = 0;
        bool isCentred = false;
        int leading = 0;
        bool isUnderlined = false;
        QHash<QString, Style> classes{};
    };

    struct Line
    {
        QRectF rect;
        QString text;
    };

    explicit TextField(Format format);

    void setHtml(const QString &html);
    /// Colours all of the text, its classes too.
    void setColor(QColor color);

    const std::vector<Line> &lines() const { return m_lines; }
    /// The box around the lines themselves.
    QRectF extent() const { return m_extent; }

protected:
    QRectF ownBounds() const override;
    QRectF inkBounds() const override;
    // Boxes are often far wider than their words and would take presses meant for a neighbour.
    QRectF hitArea() const override { return m_extent; }
    void draw(QPainter &painter) const override;

private:
    Style styleOf(const QStringList &classes) const;
    void layOut();
    void layOutBlock(const Markup::Block &block);

    Format m_format;
    QString m_html;
    std::vector<std::unique_ptr<QTextLayout>> m_blocks;
    std::vector<Line> m_lines;
    QRectF m_extent;
};
